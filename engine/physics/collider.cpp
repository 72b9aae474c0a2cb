/*
 * Turns collider fields and the object's transform into world shapes, and signs colliders on and
 * off with the Physics service. world_shape places the centre and leaves the rest to the shape_at
 * of the concrete class; ray_cast builds the shape anew through it on each call, so it sees the
 * current fields. The registrations at the end expose the fields to scene data and reject negative
 * dimensions.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

WorldShape Collider::world_shape() const {
    const Transform& t = transform();
    Quat rotation = t.rotation();
    Vec3 scale = t.lossy_scale();
    // The centre is scaled, then rotated, then moved. For an unrotated object at (5, 0, 0) with
    // scale 2, a center of (1, 0, 0) lands at (7, 0, 0).
    return shape_at(t.position() + rotation * engine::scale(scale, center), rotation, scale);
}

Rigidbody* Collider::attached_rigidbody() const {
    // The walk starts at the collider's own object and goes up, so the nearest body wins. A
    // disabled body is passed over and the search continues above it.
    for (SceneObject* o = &object(); o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* body = component_cast<Rigidbody>(component.get()); body && body->active_and_enabled())
                return body;
    return nullptr;
}

int Collider::layer() const { return object().layer(); }

std::optional<RayHit> Collider::ray_cast(const Ray& ray, float max_distance) const {
    auto hit = engine::ray_cast(world_shape(), ray, max_distance);
    if (!hit) return std::nullopt;
    // The hit carries a mutable collider pointer while this method is const, hence the cast;
    // nothing is changed here.
    return RayHit{ray.at(hit->distance), hit->normal, hit->distance, const_cast<Collider*>(this)};
}

void Collider::shape_changed() {
    // Without a Physics service there is no stored shape to bring up to date, so the call does
    // nothing.
    if (Physics* physics = world().find_service<Physics>()) physics->refresh(*this);
}

void Collider::on_enable() { world().service<Physics>().add(*this); }

void Collider::on_disable() {
    // The service is looked up in a way that allows for its absence, so a collider can still be
    // disabled once physics is gone.
    if (Physics* physics = world().find_service<Physics>()) physics->remove(*this);
}

WorldShape BoxCollider::shape_at(Vec3 world_center, Quat rotation, Vec3 scale) const {
    // make_box takes half extents: a size of 1 under a scale of 4 reaches 2 to each side of the
    // centre.
    return WorldShape::make_box(world_center, rotation, engine::scale(scale, size) * 0.5f);
}

static float largest(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

WorldShape SphereCollider::shape_at(Vec3 world_center, Quat, Vec3 scale) const {
    // The sphere stays round under uneven scale by taking the largest absolute factor: radius 0.5
    // with scale (1, -3, 2) gives 1.5.
    float r = std::fabs(radius) * std::max(std::fabs(scale.x), largest(scale.y, scale.z));
    // A capsule whose two ends coincide is a sphere, so the rotation is not needed.
    return WorldShape::make_capsule(world_center, world_center, r);
}

WorldShape CapsuleCollider::shape_at(Vec3 world_center, Quat rotation, Vec3 scale) const {
    // The radius scales with the larger of the two cross axes.
    float along = 0, across = 0;
    Vec3 axis;
    switch (direction) {
        case Axis::x:
            along = scale.x;
            across = largest(scale.y, scale.z);
            axis = Vec3::right();
            break;
        case Axis::y:
            along = scale.y;
            across = largest(scale.x, scale.z);
            axis = Vec3::up();
            break;
        case Axis::z:
            along = scale.z;
            across = largest(scale.x, scale.y);
            axis = Vec3::forward();
            break;
    }
    float r = std::fabs(radius) * across;
    // The height includes the caps, so the radius comes off each half. Height 2 and radius 0.5,
    // scaled by 3 along and 1 across, give 3 - 0.5 = 2.5 from the centre to each segment end. When
    // the caps alone fill the height this stops at 0, leaving a sphere of radius r.
    float half = std::max(std::fabs(height * along) * 0.5f - r, 0.0f);
    Vec3 offset = rotation * axis * half;
    return WorldShape::make_capsule(world_center - offset, world_center + offset, r);
}

namespace {

// Zero passes. The check is tied to the registered field, so a value assigned directly in code
// does not go through it.
void not_negative(const float& v) {
    if (v < 0) throw DataError("must not be negative, found " + std::to_string(v));
}

void not_negative_size(const Vec3& v) {
    if (v.x < 0 || v.y < 0 || v.z < 0) throw DataError("must not be negative, found " + to_string(v));
}

// A template, because each concrete collider has its own builder type and the shared base fields
// must be added to each.
template <class T>
void collider_fields(ClassBuilder<T>& c) {
    c.field("is_trigger", &Collider::is_trigger);
    c.field("center", &Collider::center);
}

const Registration<BoxCollider> box_registration("BoxCollider", [](auto& c) {
    collider_fields(c);
    c.field("size", &BoxCollider::size, not_negative_size);
});

const Registration<SphereCollider> sphere_registration("SphereCollider", [](auto& c) {
    collider_fields(c);
    c.field("radius", &SphereCollider::radius, not_negative);
});

const Registration<CapsuleCollider> capsule_registration("CapsuleCollider", [](auto& c) {
    collider_fields(c);
    c.field("radius", &CapsuleCollider::radius, not_negative);
    c.field("height", &CapsuleCollider::height, not_negative);
    c.field("direction", &CapsuleCollider::direction);
});

}  // namespace

}  // namespace engine
