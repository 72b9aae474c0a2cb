// CharacterMovement: walks a character over the ground.
//
// The character's place is its feet. It moves through its rigid body (one is
// added on wake when the object has none): every physics step the controller
// sets the body's horizontal velocity to the wanted direction times
// move_speed times move_speed_multiplier and turns the character to face it;
// the physics service integrates the velocity and pushes the body out of the
// colliders it runs into, so walls stop it. A ray cast down from step_height
// above the feet finds the ground: within step_height + ground_snap below
// that origin the feet are put on it, the vertical velocity is cleared and
// the body is held against gravity, so a character at rest has no velocity at
// all. A second ray step_reach ahead, while walking, lifts the feet onto a
// step up to step_height high before the capsule runs into its edge. Off the
// ground gravity takes over.
//
// While the body is kinematic (the character is seated somewhere) or the
// controller is disabled, the character is left alone.
//
// The wanted direction comes from an enabled CharacterInput on the same
// object, else from the latest call of move().
#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"

namespace engine {

class Rigidbody;

class CharacterMovement : public Behaviour {
public:
    float move_speed = 4;             // units per second at full input
    float move_speed_multiplier = 1;  // swimming, running and such scale the speed
    float turn_speed = 720;           // degrees per second towards the move direction
    float jump_speed = 5;             // upward speed of a jump
    float step_height = 0.3f;
    float ground_snap = 0.2f;
    float step_reach = 0.35f;  // how far ahead a step up is looked for: a little over the capsule's radius
    LayerMask ground_mask = default_ray_mask;

    // A horizontal world direction of length at most 1; longer ones are cut to 1.
    void move(Vec3 direction);
    // Leaves the ground at jump_speed, if on it.
    void jump();

    Vec3 velocity() const;
    bool grounded() const { return grounded_; }

    void on_wake() override;
    void on_disable() override;
    void on_physics_step() override;

private:
    Vec3 wanted_direction() const;
    std::optional<float> ground_under(Vec3 point) const;
    bool stick_to_ground(Rigidbody& body, Vec3 direction);
    void face(Vec3 direction);

    Ref<Rigidbody> body_{"CharacterMovement.rigidbody"};
    Vec3 scripted_direction_;
    bool grounded_ = false;
    bool jump_requested_ = false;
    bool jumping_ = false;  // rising from a jump, not to be held to the ground
};

}  // namespace engine
