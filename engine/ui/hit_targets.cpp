/*
 * Finds the topmost object under a screen point from a kept list of rectangles. hit() first asks
 * current() whether the recorded inputs still hold; if not, rebuild() sorts the canvases and walks
 * their trees with collect(). That lists the targets and, through note_chain(), the layouts and
 * canvases their rectangles came from, after which the inputs are recorded afresh for the next
 * comparison.
 */
#include "engine/ui/hit_targets.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"

namespace engine {

HitTargets::LayoutInput HitTargets::read(RectLayout& l) {
    const Transform& t = l.transform();
    return {&l, l.anchor_min, l.anchor_max, l.offset_min, l.offset_max, l.pivot, t.local_position(), t.local_scale()};
}

HitTargets::CanvasInput HitTargets::read(Canvas& c) {
    return {&c, c.reference_resolution, c.match_width_or_height, c.sort_order};
}

HitTargets::GraphicInput HitTargets::read(Graphic& g) { return {&g, g.raycast_target}; }

bool HitTargets::current() const {
    // This test comes before the loops because they read through raw pointers, which is done only
    // while the structure matches the recorded one.
    if (!valid_ || world_.structure_version() != structure_version_) return false;
    const Screen& screen = world_.service<Screen>();
    if (screen.width() != screen_width_ || screen.height() != screen_height_) return false;
    for (const LayoutInput& in : layouts_)
        if (!(read(*in.layout) == in)) return false;
    for (const CanvasInput& in : canvases_)
        if (!(read(*in.canvas) == in)) return false;
    for (const GraphicInput& in : graphics_)
        if (!(read(*in.graphic) == in)) return false;
    return true;
}

SceneObject* HitTargets::hit(const std::vector<Canvas*>& canvases, Vec2 point) {
    if (!current()) rebuild(canvases);
    SceneObject* hit = nullptr;
    // The list is in drawing order, so the search runs to the end and the last match wins: if a
    // panel at index 0 and its button at index 1 both hold the point, the button is returned.
    for (const Target& t : targets_)
        if (t.rect.contains(point)) hit = t.object;
    return hit;
}

void HitTargets::rebuild(const std::vector<Canvas*>& canvases) {
    targets_.clear();
    layouts_.clear();
    canvases_.clear();
    graphics_.clear();
    // By sort order, keeping the order of enabling among equals; an insertion
    // sort, as there are few canvases and a stable sort would allocate.
    order_.assign(canvases.begin(), canvases.end());
    // The strict comparison never moves a canvas past an equal one: sort orders 1, 0, 1 become 0,
    // 1, 1 with the two 1s in their given order.
    for (std::size_t i = 1; i < order_.size(); ++i)
        for (std::size_t j = i; j > 0 && order_[j]->sort_order < order_[j - 1]->sort_order; --j)
            std::swap(order_[j], order_[j - 1]);
    for (Canvas* c : order_) collect(c->object(), true);
    // Read after every layout ran: laying out writes the Transforms (and a
    // moved Transform the offsets), so these are the values a repeat finds.
    for (Canvas* c : order_) canvases_.push_back(read(*c));
    for (LayoutInput& in : layouts_) in = read(*in.layout);
    for (GraphicInput& in : graphics_) in = read(*in.graphic);
    const Screen& screen = world_.service<Screen>();
    screen_width_ = screen.width();
    screen_height_ = screen.height();
    structure_version_ = world_.structure_version();
    valid_ = true;
}

// Depth first in drawing order. A canvas inside the tree is left to its own turn.
void HitTargets::collect(SceneObject& object, bool is_root) {
    if (!object.active_in_hierarchy()) return;
    if (!is_root && object.get_component<Canvas>()) return;
    bool targeted = false;
    for (const auto& c : object.components()) {
        auto* graphic = component_cast<Graphic>(c.get());
        if (!graphic) continue;
        // Recorded even if it is no target now, because switching raycast_target on later must
        // make current() fail.
        graphics_.push_back(read(*graphic));
        // One target per object is enough, since hit() returns the object and further graphics on
        // it would share the same frame.
        if (targeted || !graphic->raycast_target || !graphic->active_and_enabled()) continue;
        targeted = true;
        targets_.push_back({&object, layout_frame(object).screen_rect()});
        note_chain(object);
    }
    for (std::size_t i = 0; i < object.child_count(); ++i) collect(*object.child(i), false);
}

// The layouts and canvases that layout_frame(object) read.
void HitTargets::note_chain(SceneObject& object) {
    // The walk ends at the first canvas, as layout_frame() reads nothing above it. Siblings share
    // ancestors, hence the duplicate checks; a canvas in order_ is skipped because rebuild()
    // records it itself.
    for (SceneObject* o = &object; o; o = o->parent()) {
        if (Canvas* canvas = o->get_component<Canvas>()) {
            if (std::find(order_.begin(), order_.end(), canvas) == order_.end() &&
                std::none_of(canvases_.begin(), canvases_.end(), [&](auto& in) { return in.canvas == canvas; }))
                canvases_.push_back(read(*canvas));
            return;
        }
        if (RectLayout* layout = o->get_component<RectLayout>()) {
            if (std::none_of(layouts_.begin(), layouts_.end(), [&](auto& in) { return in.layout == layout; }))
                layouts_.push_back(read(*layout));
        }
    }
}

}  // namespace engine
