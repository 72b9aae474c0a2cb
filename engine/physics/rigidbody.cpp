/*
 * Gathers forces until the next physics step, applies impulses at once, and tells the physics
 * service when the body is enabled or disabled, so that its colliders are read again. The
 * registered fields check their numbers.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace engine {

void Rigidbody::add_force(Vec3 force) { force_ += force; }

void Rigidbody::add_impulse(Vec3 impulse) {
    // The field check below does not cover mass set from code, so a mass of 0 must not divide
    // here.
    if (!is_kinematic) velocity += impulse / (mass > 0 ? mass : 1e-7f);
}

void Rigidbody::on_enable() { world().service<Physics>().body_changed(*this); }

void Rigidbody::on_disable() {
    force_ = {};
    if (Physics* physics = world().find_service<Physics>()) physics->body_changed(*this);
}

namespace {

void positive(const float& v) {
    // Negated so that NaN is refused as well.
    if (!(v > 0)) throw DataError("must be greater than 0, found " + std::to_string(v));
}

void not_negative(const float& v) {
    if (v < 0) throw DataError("must not be negative, found " + std::to_string(v));
}

const Registration<Rigidbody> registration("Rigidbody", [](auto& c) {
    c.field("velocity", &Rigidbody::velocity);
    c.field("angular_velocity", &Rigidbody::angular_velocity);
    c.field("mass", &Rigidbody::mass, positive);
    c.field("is_kinematic", &Rigidbody::is_kinematic);
    c.field("use_gravity", &Rigidbody::use_gravity);
    c.field("drag", &Rigidbody::drag, not_negative);
    c.field("angular_drag", &Rigidbody::angular_drag, not_negative);
});

}  // namespace

}  // namespace engine
