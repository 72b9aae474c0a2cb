/*
 * A physics step runs in a fixed order: choose the direction, probe for ground, take a jump, then
 * write the velocity and turn. move() and jump() only store requests, which the next step reads;
 * the direction stays until replaced, while a jump request lasts for one step. grounded_ holds the
 * result of the latest step, and jumping_ keeps the ground probe from cancelling a jump that has
 * just begun. ground_under() serves both the ray under the feet and the one ahead.
 */
#include "engine/packages/character/character_movement.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/character/character_input.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/ray_probe.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

static const Registration<CharacterMovement> registration("CharacterMovement", [](auto& c) {
    c.field("move_speed", &CharacterMovement::move_speed, package_checks::not_negative);
    c.field("move_speed_multiplier", &CharacterMovement::move_speed_multiplier, package_checks::not_negative);
    c.field("turn_speed", &CharacterMovement::turn_speed, package_checks::not_negative);
    c.field("jump_speed", &CharacterMovement::jump_speed, package_checks::not_negative);
    c.field("step_height", &CharacterMovement::step_height, package_checks::not_negative);
    c.field("ground_snap", &CharacterMovement::ground_snap, package_checks::not_negative);
    c.field("step_reach", &CharacterMovement::step_reach, package_checks::not_negative);
    c.field("ground_mask", &CharacterMovement::ground_mask);
    c.op("move", &CharacterMovement::move);
    c.op("jump", &CharacterMovement::jump);
    c.op(
        "grounded", +[](CharacterMovement& m) { return m.grounded(); });
    c.op(
        "velocity", +[](CharacterMovement& m) { return m.velocity(); });
});

static Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

void CharacterMovement::move(Vec3 direction) {
    Vec3 d = flat(direction);
    // Short directions keep their length, so partial input walks slower: (0.3, 0, 0.4) stays at
    // half speed, while (3, 0, 4) becomes (0.6, 0, 0.8).
    scripted_direction_ = d.length_squared() > 1 ? d.normalized() : d;
}

void CharacterMovement::jump() { jump_requested_ = true; }

Vec3 CharacterMovement::velocity() const {
    const Rigidbody* body = body_.try_get();
    return body ? body->velocity : Vec3{};
}

void CharacterMovement::on_wake() {
    Rigidbody* body = get_component<Rigidbody>();
    body_ = body ? body : &object().add_component<Rigidbody>();
}

// A disabled controller no longer sets the velocity, so it stops the walk
// rather than leave the body sliding on.
void CharacterMovement::on_disable() {
    // The vertical part is kept, so a character disabled in the air goes on falling instead of
    // halting there.
    if (Rigidbody* body = body_.try_get(); body && !body->is_kinematic) body->velocity = {0, body->velocity.y, 0};
    jump_requested_ = false;
    jumping_ = false;
    grounded_ = false;
}

Vec3 CharacterMovement::wanted_direction() const {
    const CharacterInput* input = get_component<CharacterInput>();
    // An enabled input wins even while its direction is zero, so move() has no effect beside it.
    if (input && input->active_and_enabled()) return input->direction();
    return scripted_direction_;
}

void CharacterMovement::on_physics_step() {
    Rigidbody& body = *body_;
    if (body.is_kinematic) return;
    Vec3 direction = wanted_direction();
    // Until the body stops rising, the probe is skipped. Just after take-off the ground is still
    // within ground_snap, and stick_to_ground() would pull the feet back and clear the upward
    // speed.
    if (body.velocity.y <= 0) jumping_ = false;
    grounded_ = !jumping_ && stick_to_ground(body, direction);
    // This comes after the probe, which sets the vertical velocity to 0 and would otherwise wipe
    // out jump_speed.
    if (grounded_ && jump_requested_) {
        body.velocity.y = jump_speed;
        grounded_ = false;
        jumping_ = true;
    }
    // A request made in the air is dropped here, not saved for the landing.
    jump_requested_ = false;

    Vec3 walk = direction * (move_speed * move_speed_multiplier);
    // Only x and z are replaced; y carries the jump or the fall from step to step.
    body.velocity = {walk.x, body.velocity.y, walk.z};
    body.angular_velocity = {};
    if (direction.length_squared() > 1e-6f) face(direction);
}

// The height of the ground within reach below `point`.
std::optional<float> CharacterMovement::ground_under(Vec3 point) const {
    // With the defaults the ray starts 0.3 above the point and is 0.5 long, so it finds ground
    // from 0.3 above to 0.2 below the feet.
    return ground_below(world().service<Physics>(), point + Vec3::up() * step_height, step_height + ground_snap,
                        ground_mask, object());
}

// Puts the feet on the ground below them, or on a step just ahead, and holds
// the body there. Rising other than from a jump (pushed up an edge) still
// counts as walking on.
bool CharacterMovement::stick_to_ground(Rigidbody& body, Vec3 direction) {
    Vec3 feet = transform().position();
    std::optional<float> ground = ground_under(feet);
    // The higher of the two heights wins: ground at 0 with a step at 0.25 ahead gives 0.25, but a
    // dip to -0.1 ahead leaves 0. With nothing under the feet, the ground ahead alone counts.
    if (direction.length_squared() > 1e-6f)
        if (auto step = ground_under(feet + direction.normalized() * step_reach))
            ground = std::max(ground.value_or(*step), *step);
    if (!ground) return false;
    transform().set_position({feet.x, *ground, feet.z});
    body.velocity.y = 0;
    // This force equals the body's weight turned upward, so it cancels gravity while the feet are
    // held.
    if (body.use_gravity) body.add_force(-world().service<Physics>().gravity * body.mass);
    return true;
}

void CharacterMovement::face(Vec3 direction) {
    Quat wanted = Quat::look_rotation(direction);
    transform().set_rotation(rotate_towards(transform().rotation(), wanted, turn_speed * frame_time()));
}

}  // namespace engine
