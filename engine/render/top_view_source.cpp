// What the headless top view draws for an object: its renderer's shape in the
// renderer's colour, else its first collider, coloured by the part it plays.
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/render/top_view.h"

namespace engine {

namespace {

constexpr Color static_colour{0.55f, 0.56f, 0.6f, 1};
constexpr Color trigger_colour{0.35f, 0.75f, 0.45f, 1};
constexpr Color body_colour{0.9f, 0.55f, 0.2f, 1};

TopViewShape from_bounds(const Bounds& b, Color colour) { return {{b.min.x, b.min.z}, {b.max.x, b.max.z}, colour}; }

std::optional<TopViewShape> shape_of(const SceneObject& object) {
    if (const auto* r = object.get_component<Renderer>(); r && r->enabled()) return from_bounds(r->bounds(), r->color);
    if (const auto* c = object.get_component<Collider>(); c && c->enabled()) {
        Color colour = c->is_trigger ? trigger_colour : (c->attached_rigidbody() ? body_colour : static_colour);
        return from_bounds(c->bounds(), colour);
    }
    return std::nullopt;
}

const bool registered = (add_top_view_source(shape_of), true);

}  // namespace

}  // namespace engine
