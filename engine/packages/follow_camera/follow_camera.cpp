#include "engine/packages/follow_camera/follow_camera.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"

namespace engine {

static const Registration<FollowCamera> registration("FollowCamera", [](auto& c) {
    c.field("target", &FollowCamera::target);
    c.field("target_offset", &FollowCamera::target_offset);
    c.field("distance", &FollowCamera::distance, package_checks::not_negative);
    c.field("height", &FollowCamera::height);
    c.field("smooth_time", &FollowCamera::smooth_time, package_checks::not_negative);
});

// The target's heading alone, so a target that leans or tumbles does not
// swing the camera over or under it.
static Quat heading_of(const Transform& t) {
    Vec3 f = t.forward();
    Vec3 level{f.x, 0, f.z};
    return level.length_squared() > 1e-6f ? Quat::look_rotation(level) : Quat::identity();
}

Vec3 FollowCamera::pivot() const {
    const Transform& t = target->transform();
    return t.position() + Vec3{0, target_offset.y, 0} + heading_of(t) * Vec3{target_offset.x, 0, target_offset.z};
}

Vec3 FollowCamera::wanted_place() const {
    return pivot() + heading_of(target->transform()) * Vec3{0, height, -distance};
}

void FollowCamera::on_start() {
    if (!target) return;
    transform().set_position(wanted_place());
    look_at_pivot();
}

void FollowCamera::on_after_frame() {
    if (!target) return;
    Vec3 place = smooth_damp(transform().position(), wanted_place(), velocity_, smooth_time, frame_time());
    transform().set_position(place);
    look_at_pivot();
}

void FollowCamera::look_at_pivot() {
    Vec3 view = pivot() - transform().position();
    if (view.length_squared() > 1e-8f) transform().set_rotation(Quat::look_rotation(view));
}

}  // namespace engine
