// A rigid body makes the colliders of its object and descendants move as one.
// Non-kinematic bodies are moved by gravity and their velocity and pushed out
// of the colliders they hit; kinematic bodies are moved only by scripts.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class Rigidbody : public Behaviour {
public:
    Vec3 velocity;          // units per second
    Vec3 angular_velocity;  // axis times degrees per second, in world space
    float mass = 1;
    bool is_kinematic = false;
    bool use_gravity = true;
    float drag = 0;  // linear, per second
    float angular_drag = 0.05f;

    // Forces wait for the next physics step; impulses change the velocity now.
    void add_force(Vec3 force);
    void add_impulse(Vec3 impulse);
    Vec3 pending_force() const { return force_; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class Physics;
    Vec3 force_;
};

}  // namespace engine
