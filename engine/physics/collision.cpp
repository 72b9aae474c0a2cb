/*
 * Describes contacts and looks up what a collision or ray hit struck. The lookups go through the
 * collider pointer, which must be set and still alive, and they report the object, layer and body
 * as they are at the call, not at the moment of contact.
 */
#include "engine/physics/collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace engine {

// The two collider pointers are left out of the text.
std::string to_string(const ContactPoint& contact) {
    return "contact " + to_string(contact.point) + " normal " + to_string(contact.normal) + " separation " +
           std::to_string(contact.separation);
}

SceneObject& Collision::object() const { return collider->object(); }
int Collision::layer() const { return collider->object().layer(); }

SceneObject& RayHit::object() const { return collider->object(); }
Rigidbody* RayHit::rigidbody() const { return collider->attached_rigidbody(); }

}  // namespace engine
