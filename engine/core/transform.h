// Transform: an object's place, kept as local position, rotation and scale
// relative to its parent. World values are derived on demand.
#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

enum class Space { self, world };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    Transform* parent() const;

    Vec3 local_position() const { return local_position_; }
    Quat local_rotation() const { return local_rotation_; }
    Vec3 local_scale() const { return local_scale_; }
    Vec3 local_euler_angles() const { return local_rotation_.euler_angles(); }
    void set_local_position(Vec3 p) { local_position_ = p; touched(); }
    void set_local_rotation(Quat q) { local_rotation_ = q.normalized(); touched(); }
    void set_local_scale(Vec3 s) { local_scale_ = s; touched(); }
    void set_local_euler_angles(Vec3 degrees) { local_rotation_ = Quat::euler(degrees); touched(); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossy_scale() const;
    Vec3 euler_angles() const { return rotation().euler_angles(); }
    void set_position(Vec3 p);
    void set_rotation(Quat q);
    void set_euler_angles(Vec3 degrees) { set_rotation(Quat::euler(degrees)); }

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }

    void translate(Vec3 delta, Space space = Space::self);
    void rotate(Vec3 euler_degrees, Space space = Space::self);
    void rotate_around(Vec3 point, Vec3 axis, float degrees);
    void look_at(Vec3 target, Vec3 up = Vec3::up());

    Vec3 transform_point(Vec3 local) const;
    Vec3 inverse_transform_point(Vec3 world) const;
    Vec3 transform_direction(Vec3 local) const { return rotation() * local; }
    Vec3 inverse_transform_direction(Vec3 world) const { return rotation().inverse() * world; }

private:
    friend class World;
    friend class SceneObject;

    // Reports the object to World::take_moved_objects, once until it is taken.
    void touched() { if (!moved_) report_moved(); }
    void report_moved();

    SceneObject& owner_;
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_ = Vec3::one();
    bool moved_ = false;
};

}  // namespace engine
