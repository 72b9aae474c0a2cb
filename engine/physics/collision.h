// What a collision enter hook receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;           // from the other collider towards this one
    float separation = 0;  // negative while the two overlap
    Collider* this_collider = nullptr;
    Collider* other_collider = nullptr;
};

// "contact (x, y, z) normal (x, y, z) separation s", for logs.
std::string to_string(const ContactPoint& contact);

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigid body, or null
    // The receiver's velocity minus the other's, taken before contacts were resolved.
    Vec3 relative_velocity;
    std::vector<ContactPoint> contacts;

    SceneObject& object() const;  // the other collider's object
    int layer() const;            // the layer of that object
};

}  // namespace engine
