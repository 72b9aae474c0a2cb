#include "engine/packages/helicopter/landing_gear.h"

#include <array>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/packages/ray_probe.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

static const Registration<LandingGear> registration("LandingGear", [](auto& c) {
    c.field("reach", &LandingGear::reach, package_checks::not_negative);
    c.field("slide_speed", &LandingGear::slide_speed, package_checks::not_negative);
    c.field("ground_mask", &LandingGear::ground_mask);
    c.op(
        "standing", +[](LandingGear& g) { return g.standing(); });
    c.op(
        "tilt", +[](LandingGear& g) { return g.tilt(); });
});

namespace {

constexpr float probe_above = 1;         // the probes start this far above the base, clear of the ground it sinks into
constexpr float corner_inset = 0.9f;     // of the footprint's half size: the skids' ends
constexpr float rising = 0.5f;           // units per second upwards: lifting off, not standing
constexpr float lean_tolerance = 1e-3f;  // degrees

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

float LandingGear::tilt() const {
    float c = clamp(dot(transform().up(), Vec3::up()), -1, 1);
    float degrees = std::acos(c) * 180 / pi;
    return degrees < lean_tolerance ? 0 : degrees;
}

Vec3 LandingGear::half_footprint() const {
    for (const auto& component : object().components())
        if (const auto* c = dynamic_cast<const BoxCollider*>(component.get()); c && !c->is_trigger && c->enabled())
            return c->world_shape().half_extents;
    return {0.5f, 0.5f, 0.5f};
}

void LandingGear::on_physics_step() {
    Rigidbody* body = get_component<Rigidbody>();
    auto& physics = world().service<Physics>();
    const Transform& t = transform();
    const Vec3 half = half_footprint() * corner_inset;
    const Vec3 right = level(t.right()).normalized(), forward = level(t.forward()).normalized();
    const Vec3 base = t.position();
    auto ground_at = [&](Vec3 offset) {
        return ground_below(physics, base + offset + Vec3::up() * probe_above, probe_above + reach, ground_mask,
                            object())
            .has_value();
    };
    standing_ = ground_at({});
    const std::array<Vec3, 4> corners{right * half.x + forward * half.z, right * half.x - forward * half.z,
                                      -right * half.x + forward * half.z, -right * half.x - forward * half.z};
    Vec3 held_by;
    touching_ = standing_;
    for (Vec3 corner : corners)
        if (ground_at(corner)) {
            held_by += corner;
            touching_ = true;
        }
    slide_ = {};
    if (!standing_ && touching_) {
        // On an edge: off it, away from what holds it (straight out of a corner held alone).
        Vec3 away = level(-held_by);
        if (away.length_squared() < 1e-6f) away = -forward;
        slide_ = away.normalized() * slide_speed;
    }
    // Flown, the controller moves it; parked, its skids hold it or it slides.
    const auto* flight = get_component<HelicopterController>();
    if (!body || body->is_kinematic || body->velocity.y > rising || (flight && flight->enabled())) return;
    if (standing_ || touching_) body->velocity = {slide_.x, body->velocity.y, slide_.z};
}

}  // namespace engine
