#include "engine/packages/character/character_movement.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/character/character_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

static const Registration<CharacterMovement> registration("CharacterMovement", [](auto& c) {
    c.field("move_speed", &CharacterMovement::move_speed);
    c.field("move_speed_multiplier", &CharacterMovement::move_speed_multiplier);
    c.field("turn_speed", &CharacterMovement::turn_speed);
    c.field("jump_speed", &CharacterMovement::jump_speed);
    c.field("step_height", &CharacterMovement::step_height);
    c.field("ground_snap", &CharacterMovement::ground_snap);
    c.field("ground_mask", &CharacterMovement::ground_mask);
    c.op("move", &CharacterMovement::move);
    c.op("jump", &CharacterMovement::jump);
    c.op("grounded", +[](CharacterMovement& m) { return m.grounded(); });
    c.op("velocity", +[](CharacterMovement& m) { return m.velocity(); });
});

static Vec3 flat(Vec3 v) { return {v.x, 0, v.z}; }

void CharacterMovement::move(Vec3 direction) {
    Vec3 d = flat(direction);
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

void CharacterMovement::on_disable() {
    jump_requested_ = false;
    grounded_ = false;
}

Vec3 CharacterMovement::wanted_direction() const {
    const CharacterInput* input = get_component<CharacterInput>();
    if (input && input->active_and_enabled()) return input->direction();
    return scripted_direction_;
}

void CharacterMovement::on_physics_step() {
    Rigidbody& body = *body_;
    if (body.is_kinematic) return;
    stick_to_ground(body);
    if (grounded_ && jump_requested_) {
        body.velocity.y = jump_speed;
        grounded_ = false;
    }
    jump_requested_ = false;

    Vec3 direction = wanted_direction();
    Vec3 walk = direction * (move_speed * move_speed_multiplier);
    body.velocity = {walk.x, body.velocity.y, walk.z};
    body.angular_velocity = {};
    if (direction.length_squared() > 1e-6f) face(direction);
}

// Puts the feet on the ground found below and holds the body there; a body
// rising from a jump is left to fly.
void CharacterMovement::stick_to_ground(Rigidbody& body) {
    grounded_ = false;
    if (body.velocity.y > 0) return;
    Physics& physics = world().service<Physics>();
    Vec3 feet = transform().position();
    Ray ray{feet + Vec3::up() * step_height, {0, -1, 0}};
    for (const RayHit& hit : physics.ray_cast_all(ray, step_height + ground_snap, ground_mask, TriggerQuery::ignore)) {
        if (hit.collider->attached_rigidbody() == &body) continue;  // our own collider
        transform().set_position({feet.x, hit.point.y, feet.z});
        body.velocity.y = 0;
        if (body.use_gravity) body.add_force(-physics.gravity * body.mass);
        grounded_ = true;
        return;
    }
}

void CharacterMovement::face(Vec3 direction) {
    Quat wanted = Quat::look_rotation(direction);
    transform().set_rotation(rotate_towards(transform().rotation(), wanted, turn_speed * frame_time()));
}

}  // namespace engine
