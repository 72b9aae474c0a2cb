// Colliders: the shapes that take part in physics. A collider with a rigid
// body on its object or an ancestor moves with that body; one without is
// static. A trigger collider reports overlaps and never blocks anything.
#pragma once

#include <cstdint>
#include <optional>

#include <array>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/physics/geometry.h"
#include "engine/physics/shapes.h"

namespace engine {

class Rigidbody;
class Physics;
struct RayHit;

class Collider : public Behaviour {
public:
    bool is_trigger = false;
    Vec3 center;  // in the object's local space

    // Rebuilt from the current transform and fields.
    WorldShape world_shape() const;
    Bounds bounds() const { return world_shape().bounds(); }
    // The rigid body on this object or its nearest ancestor that has one; null
    // for a static collider.
    Rigidbody* attached_rigidbody() const;
    int layer() const;
    // This collider alone; an origin inside the shape or on its surface does
    // not hit it (see Physics::ray_cast).
    std::optional<RayHit> ray_cast(const Ray& ray, float max_distance) const;
    // Physics reads the shape of a static collider when it starts taking part
    // and when its object moves, and of a moving one also at every step; call
    // this after changing the fields of a static one, or for a ray cast to see
    // the change before the next step.
    void shape_changed();
    // Orders colliders for the physics service; 0 while not taking part.
    std::uint32_t physics_id() const { return physics_id_; }

    void on_enable() override;
    void on_disable() override;

protected:
    virtual WorldShape shape_at(Vec3 world_center, Quat rotation, Vec3 scale) const = 0;

private:
    friend class Physics;
    std::uint32_t physics_id_ = 0;  // 0 while not taking part
    std::uint32_t physics_slot_ = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::one();

protected:
    WorldShape shape_at(Vec3 world_center, Quat rotation, Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    WorldShape shape_at(Vec3 world_center, Quat rotation, Vec3 scale) const override;
};

enum class Axis { x, y, z };

template <>
struct EnumNames<Axis> {
    static constexpr std::array<std::pair<Axis, const char*>, 3> names{
        {{Axis::x, "x"}, {Axis::y, "y"}, {Axis::z, "z"}}};
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // end to end, caps included
    Axis direction = Axis::y;

protected:
    WorldShape shape_at(Vec3 world_center, Quat rotation, Vec3 scale) const override;
};

}  // namespace engine
