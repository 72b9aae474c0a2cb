// Moving a vehicle, horse or aircraft along the ground the way its object
// allows: through its rigid body when it has a non-kinematic one (the
// physics service integrates the velocity and pushes it out of what it hits),
// else by moving the transform itself.
#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

// Sets the horizontal velocity; a body keeps its own vertical velocity.
void drive_horizontally(SceneObject& object, Vec3 velocity, float step_seconds);
// Sets the whole velocity and holds a body against gravity (a hover).
void fly(SceneObject& object, Vec3 velocity, float step_seconds);
// The velocity of its body, or zero without one.
Vec3 motion_velocity(const SceneObject& object);

}  // namespace engine
