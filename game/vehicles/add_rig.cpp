/*
 * Remembers a prop's starting pose, gives it a temporary rigid body when a vehicle hits it, and
 * restores the pose once it is out of view. The trig flag carries the hit from the trigger
 * callback to on_frame.
 */
#include "game/vehicles/add_rig.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"

namespace {
constexpr float knocked_mass = 50;
// Long enough to fall over; then it lies frozen where it fell.
constexpr float physical_seconds = 5;
}  // namespace

void AddRig::on_start() {
    pos = transform().position();
    rot = transform().rotation();
    rend = get_component<engine::Renderer>();
}

void AddRig::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Vehicle") || get_component<engine::Rigidbody>()) return;
    engine::Rigidbody& body = object().add_component<engine::Rigidbody>();
    body.mass = knocked_mass;
    world().destroy(body, physical_seconds);
    trig = true;
}

void AddRig::on_frame() {
    if (!trig || rend->is_visible()) return;
    // The prop can leave view before the 5 seconds are up; a body still attached could move it
    // again after the reset.
    if (auto* body = get_component<engine::Rigidbody>()) world().destroy(*body);
    transform().set_position(pos);
    transform().set_rotation(rot);
    log().info("aaaaaa");
    trig = false;
}

static const engine::Registration<AddRig> registration("AddRig", [](auto&) {});
