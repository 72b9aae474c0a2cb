/*
 * Turns the world into what a map needs to draw: ground areas by layer, the visible rectangle,
 * markers, active routes and the player's pose. World positions are flattened to x and z
 * throughout. The ground is kept between calls, while the rest is worked out afresh from the
 * fields and references each time, so moved, hidden or destroyed objects are reflected in the next
 * call.
 */
#include "engine/ui/map_view.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace engine {

static const Registration<MapView> registration("MapView", [](auto& c) {
    c.field("player", &MapView::player);
    c.field("follow", &MapView::follow);
    c.field("radius", &MapView::radius);
    c.field("area_min", &MapView::area_min);
    c.field("area_max", &MapView::area_max);
    c.field("places", &MapView::places);
    c.field("shops", &MapView::shops);
    c.field("routes", &MapView::routes);
    c.field("target_tag", &MapView::target_tag);
    c.field("place_color", &MapView::place_color);
    c.field("shop_color", &MapView::shop_color);
    c.field("target_color", &MapView::target_color);
    c.field("player_color", &MapView::player_color);
    c.op("show", &MapView::show);
    c.op("hide", &MapView::hide);
});

namespace {

std::optional<MapView::Layer> layer_of(const Renderer& r) {
    // The Rigidbody is looked for up the parent chain, so the parts of a moving object are left
    // out along with its root.
    if (!r.model.empty() || r.object().get_component_in_parent<Rigidbody>()) return std::nullopt;
    switch (r.material) {
        case RenderMaterial::grass:
            return MapView::Layer::grass;
        case RenderMaterial::water:
            return MapView::Layer::water;
        case RenderMaterial::sidewalk:
            return MapView::Layer::sidewalk;
        case RenderMaterial::road:
            return MapView::Layer::road;
        case RenderMaterial::facade:
            return MapView::Layer::building;
        default:
            return std::nullopt;
    }
}

Vec2 flat(Vec3 p) { return {p.x, p.z}; }

}  // namespace

const std::vector<MapView::Area>& MapView::ground() {
    const std::size_t scenes = world().loaded_scenes().size();
    // The renderers are read on the first call and again when the number of loaded scenes differs
    // from that at the last reading; other calls return the kept list.
    if (read_ && scenes == read_with_scenes_) return ground_;
    ground_.clear();
    for (const Renderer* r : Renderer::all(world()))
        if (auto layer = layer_of(*r)) {
            const Bounds b = r->bounds();
            ground_.push_back({flat(b.min), flat(b.max), *layer});
        }
    // Lower layers come first so that later ones are drawn over them; the stable sort keeps areas
    // of one layer in the order they were read.
    std::stable_sort(ground_.begin(), ground_.end(), [](const Area& a, const Area& b) { return a.layer < b.layer; });
    read_ = true;
    read_with_scenes_ = scenes;
    return ground_;
}

std::pair<Vec2, Vec2> MapView::shown() const {
    const SceneObject* p = player.try_get();
    // The fixed area also serves when following is on but the player is unset or gone.
    if (!follow || !p) return {area_min, area_max};
    const Vec2 at = flat(p->transform().position());
    return {at - Vec2{radius, radius}, at + Vec2{radius, radius}};
}

// Places come first, then shops, then tagged objects, each group in its own order. An object
// listed in two groups gets two markers.
std::vector<MapView::Marker> MapView::markers() const {
    std::vector<Marker> out;
    for (const auto& place : places)
        if (const SceneObject* o = place.try_get(); o && o->active_in_hierarchy())
            out.push_back({flat(o->transform().position()), place_color});
    for (const auto& shop : shops)
        if (const SceneObject* o = shop.try_get(); o && o->active_in_hierarchy())
            out.push_back({flat(o->transform().position()), shop_color, true});
    if (!target_tag.empty())
        for (const SceneObject* o : world().find_all_with_tag(target_tag))
            out.push_back({flat(o->transform().position()), target_color});
    return out;
}

// The pointers are borrowed from the world's components, so they are for use at once, not for
// keeping. A disabled route is left out even when its object is active.
std::vector<const MapRoute*> MapView::shown_routes() const {
    std::vector<const MapRoute*> out;
    for (const auto& route : routes)
        if (const MapRoute* r = route.try_get(); r && r->active_and_enabled()) out.push_back(r);
    return out;
}

bool MapView::player_pose(Vec2& at, Vec2& heading) const {
    const SceneObject* p = player.try_get();
    // The caller's two values are left untouched when there is no player.
    if (!p) return false;
    at = flat(p->transform().position());
    const Vec3 f = p->transform().forward();
    const float length = std::sqrt(f.x * f.x + f.z * f.z);
    // Scaling by the ground length keeps the heading a unit vector when the player looks up or
    // down: a forward of (0.6, 0.8, 0) gives (1, 0). Looking straight up or down leaves almost no
    // length to divide by, so the heading falls back to +z.
    heading = length > 1e-6f ? Vec2{f.x / length, f.z / length} : Vec2{0, 1};
    return true;
}

void MapView::show() { object().set_active(true); }
void MapView::hide() { object().set_active(false); }

}  // namespace engine
