/*
 * Applies a velocity to an object along one of two paths chosen by moving_body: a usable rigid
 * body has its velocity set and is moved later by physics, anything else has its transform shifted
 * at once. step_seconds counts only on the second path.
 */
#include "engine/packages/vehicles/vehicle_motion.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// A disabled or kinematic body counts as none, which sends the caller to the transform path.
static Rigidbody* moving_body(const SceneObject& object) {
    Rigidbody* body = object.get_component<Rigidbody>();
    return body && body->active_and_enabled() && !body->is_kinematic ? body : nullptr;
}

void drive_horizontally(SceneObject& object, Vec3 velocity, float step_seconds) {
    if (Rigidbody* body = moving_body(object)) {
        body->velocity = {velocity.x, body->velocity.y, velocity.z};
        // Spin is cleared on each call, so a knock does not leave the body turning.
        body->angular_velocity = {};
        return;
    }
    Transform& t = object.transform();
    t.set_position(t.position() + Vec3{velocity.x, 0, velocity.z} * step_seconds);
}

void fly(SceneObject& object, Vec3 velocity, float step_seconds) {
    if (Rigidbody* body = moving_body(object)) {
        body->velocity = velocity;
        body->angular_velocity = {};
        // The force is the exact opposite of the weight: with mass 2 and gravity 10 downwards it
        // is 20 upwards. A body that ignores gravity must not get it, or it would rise.
        if (body->use_gravity) body->add_force(-object.world().service<Physics>().gravity * body->mass);
        return;
    }
    Transform& t = object.transform();
    t.set_position(t.position() + velocity * step_seconds);
}

Vec3 motion_velocity(const SceneObject& object) {
    // Unlike moving_body, this also reads a disabled or kinematic body. An object without a body
    // gives zero even while its transform is being moved.
    const Rigidbody* body = object.get_component<Rigidbody>();
    return body ? body->velocity : Vec3{};
}

}  // namespace engine
