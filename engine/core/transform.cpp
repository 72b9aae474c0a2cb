/*
 * Converts between local and world space and carries change marks down the hierarchy. World
 * setters turn the value into the parent's space and store only the local one. A later read of a
 * stale world value calls work_out_pose(), which asks the parent for its pose and so refreshes
 * stale ancestors first.
 */
#include "engine/core/transform.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace engine {

// An axis with scale 0 gives 0 instead of infinity or NaN; the coordinate it had cannot be
// recovered.
static Vec3 divide_safe(Vec3 a, Vec3 s) {
    return {s.x != 0 ? a.x / s.x : 0, s.y != 0 ? a.y / s.y : 0, s.z != 0 ? a.z / s.z : 0};
}

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

void Transform::work_out_pose() const {
    if (const Transform* p = parent()) {
        pose_.position = p->transform_point(local_position_);
        pose_.rotation = p->rotation() * local_rotation_;
        pose_.scale = scale(p->lossy_scale(), local_scale_);
    } else {
        pose_ = {local_position_, local_rotation_, local_scale_};
    }
    pose_stale_ = false;
}

void Transform::set_position(Vec3 p) {
    const Transform* par = parent();
    assign(local_position_, par ? par->inverse_transform_point(p) : p);
}

void Transform::set_rotation(Quat q) {
    const Transform* par = parent();
    assign(local_rotation_, (par ? par->rotation().inverse() * q : q).normalized());
}

void Transform::listen_to_moves(bool listen) {
    move_listeners_ += listen ? 1 : -1;
    MoveLog& moves = owner_.world().moves();
    // If the epoch is still current, mark_moved() has passed this object without noting it, as
    // nobody listened then, so the move is noted now.
    if (listen && move_listeners_ == 1 && moved_epoch_ == moves.epoch()) moves.note(owner_.anchor());
}

void Transform::touched() {
    MoveLog& moves = owner_.world().moves();
    if (moved_epoch_ != moves.epoch() || !pose_stale_) mark_moved(moves, moves.epoch());
}

void Transform::mark_moved(MoveLog& moves, std::uint64_t epoch) {
    if (moved_epoch_ != epoch) {
        moved_epoch_ = epoch;
        if (move_listeners_ > 0) moves.note(owner_.anchor());
    }
    pose_stale_ = true;
    for (const auto& child : owner_.children()) {
        Transform& t = child->transform();
        if (t.moved_epoch_ != epoch || !t.pose_stale_) t.mark_moved(moves, epoch);
    }
}

Vec3 Transform::transform_point(Vec3 local) const { return position() + rotation() * scale(lossy_scale(), local); }

Vec3 Transform::inverse_transform_point(Vec3 world) const {
    // With the object at x = 1, scale 2 and no rotation, world 3 becomes (3 - 1) / 2 = 1, and
    // transform_point() takes 1 back to 3.
    return divide_safe(rotation().inverse() * (world - position()), lossy_scale());
}

void Transform::translate(Vec3 delta, Space space) {
    set_position(position() + (space == Space::self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 euler_degrees, Space space) {
    Quat r = Quat::euler(euler_degrees);
    if (space == Space::self)
        set_local_rotation(local_rotation_ * r);
    else
        set_rotation(r * rotation());
}

void Transform::rotate_around(Vec3 point, Vec3 axis, float degrees) {
    Quat r = Quat::angle_axis(degrees, axis);
    set_position(point + r * (position() - point));
    set_rotation(r * rotation());
}

void Transform::look_at(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    // A target at the object's own position gives no direction, so the rotation is left as it is.
    if (dir.length_squared() > 0) set_rotation(Quat::look_rotation(dir, up));
}

}  // namespace engine
