// Transform: an object's place, kept as local position, rotation and scale
// relative to its parent. World values are derived when read and kept until
// the object or an ancestor changes; a change marks the object and its
// descendants, so a chain of objects is worked out once, top down.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class SceneObject;
class World;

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
    // Setting a value it already has changes nothing and reports no move.
    void set_local_position(Vec3 p) { assign(local_position_, p); }
    void set_local_rotation(Quat q) { assign(local_rotation_, q.normalized()); }
    void set_local_scale(Vec3 s) { assign(local_scale_, s); }
    void set_local_euler_angles(Vec3 degrees) { assign(local_rotation_, Quat::euler(degrees)); }

    Vec3 position() const { return pose().position; }
    Quat rotation() const { return pose().rotation; }
    Vec3 lossy_scale() const { return pose().scale; }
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

    // While someone listens (the physics service, for an object whose
    // colliders take part), a move of this object or of an ancestor hands it
    // to World::take_moved_objects; so does a move since the last take that
    // came before the first listener.
    void listen_to_moves(bool listen);

private:
    friend class World;
    friend class SceneObject;

    template <class V>
    void assign(V& slot, V value) {
        if (slot == value) return;
        slot = value;
        touched();
    }
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    const Pose& pose() const {
        if (pose_stale_) work_out_pose();
        return pose_;
    }
    void work_out_pose() const;

    // Marks this object and its descendants moved, each once until the world
    // takes the moves, and their world poses stale. A marked object's
    // descendants are all marked, and a stale one's all stale, so the walk
    // stops where both hold.
    void touched();
    void mark_moved(World& world, std::uint64_t epoch);

    SceneObject& owner_;
    Vec3 local_position_;
    Quat local_rotation_;
    Vec3 local_scale_ = Vec3::one();
    std::uint64_t moved_epoch_ = 0;  // marked moved when it equals the world's
    int move_listeners_ = 0;
    mutable Pose pose_;
    mutable bool pose_stale_ = true;
};

}  // namespace engine
