/*
 * The view is kept as yaw_ and pitch_, and the camera's place is derived from them each frame.
 * on_after_frame() first updates the angles from input or the target's heading, then finds the
 * wanted place, shortens it at obstacles, moves there smoothly and finally turns to the pivot.
 * Turning comes last because it depends on where the smoothing really left the camera. velocity_
 * belongs to the smoothing and must be cleared whenever the camera is placed outright.
 */
#include "engine/packages/follow_camera/follow_camera.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/ray_probe.h"
#include "engine/packages/vehicles/game_control_manager.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"

namespace engine {

static const Registration<FollowCamera> registration("FollowCamera", [](auto& c) {
    c.field("target", &FollowCamera::target);
    c.field("target_offset", &FollowCamera::target_offset);
    c.field("distance", &FollowCamera::distance, package_checks::not_negative);
    c.field("height", &FollowCamera::height);
    c.field("smooth_time", &FollowCamera::smooth_time, package_checks::not_negative);
    c.field("look", &FollowCamera::look);
    c.field("look_speed", &FollowCamera::look_speed, package_checks::not_negative);
    c.field("pitch_min", &FollowCamera::pitch_min);
    c.field("pitch_max", &FollowCamera::pitch_max);
    c.field("recentre_after", &FollowCamera::recentre_after, package_checks::not_negative);
    c.field("zoom_speed", &FollowCamera::zoom_speed, package_checks::not_negative);
    c.field("min_distance", &FollowCamera::min_distance, package_checks::not_negative);
    c.field("max_distance", &FollowCamera::max_distance, package_checks::not_negative);
    c.field("line_of_sight_mask", &FollowCamera::line_of_sight_mask);
    c.op(
        "yaw", +[](FollowCamera& f) { return f.yaw(); });
    c.op(
        "pitch", +[](FollowCamera& f) { return f.pitch(); });
});

namespace {

// At this rate about 95% of the turn is done after one second (1 - e^-3).
constexpr float recentre_rate = 3;       // per second, of the remaining turn
constexpr float obstacle_margin = 0.3f;  // kept between the camera and what it stops at
constexpr float jump_distance = 40;      // farther than any vehicle gets from its camera in a frame

// The target's heading alone, so a target that leans or tumbles does not
// swing the camera over or under it.
Quat heading_of(const Transform& t) {
    Vec3 f = t.forward();
    Vec3 level{f.x, 0, f.z};
    // A target pointing straight up or down has no level heading, so the world's forward stands
    // in.
    return level.length_squared() > 1e-6f ? Quat::look_rotation(level) : Quat::identity();
}

}  // namespace

Vec3 FollowCamera::pivot() const {
    const Transform& t = target->transform();
    // The height is added unrotated, while x and z turn with the heading.
    return t.position() + Vec3{0, target_offset.y, 0} + heading_of(t) * Vec3{target_offset.x, 0, target_offset.z};
}

// The whole offset turns about the pivot, so pitch swings the camera over or under it. At yaw and
// pitch 0 the defaults put it 1 above and 4 behind.
Vec3 FollowCamera::wanted_place() const { return pivot() + Quat::euler(pitch_, yaw_, 0) * Vec3{0, height, -distance}; }

// The view turns on from wherever the camera looks now, so switching to this
// camera does not jump; a chase camera starts swinging behind at once.
void FollowCamera::on_enable() {
    yaw_ = transform().euler_angles().y;
    pitch_ = 0;
    still_seconds_ = recentre_after;
    velocity_ = {};
}

void FollowCamera::on_start() {
    if (!target) return;
    yaw_ = heading_of(target->transform()).euler_angles().y;
    // Set without smoothing, so the first view does not glide in from where the object stood in
    // the scene.
    transform().set_position(wanted_place());
    look_at_pivot();
}

void FollowCamera::on_after_frame() {
    if (!target) return;
    if (look) take_look_input();
    if (!look || recentre_after > 0) follow_heading();
    Vec3 wanted = clear_of_obstacles(wanted_place());
    // Past this distance the old smoothing speed means nothing, so it is cleared along with the
    // jump.
    if (engine::distance(wanted, transform().position()) > jump_distance) {
        transform().set_position(wanted);
        velocity_ = {};
    } else {
        transform().set_position(smooth_damp(transform().position(), wanted, velocity_, smooth_time, frame_time()));
    }
    look_at_pivot();
}

void FollowCamera::take_look_input() {
    still_seconds_ += frame_time();
    if (auto axes = look_axes(world()); axes && (axes->x != 0 || axes->y != 0)) {
        // The axes count as amounts turned in this frame, so they are not scaled by frame time: an
        // axis of 2 at look_speed 3 turns 6 degrees. Yaw wraps round, while pitch stops at its
        // limits.
        yaw_ = wrap_angle(yaw_ + axes->x * look_speed);
        pitch_ = clamp(pitch_ - axes->y * look_speed, pitch_min, pitch_max);
        still_seconds_ = 0;
    }
    // The limits apply only when the wheel moves, so a `distance` set outside them holds until
    // then.
    if (zoom_speed > 0)
        if (float wheel = world().input().axis("Mouse ScrollWheel"); wheel != 0)
            distance = clamp(distance - wheel * zoom_speed, min_distance, max_distance);
}

void FollowCamera::follow_heading() {
    float heading = heading_of(target->transform()).euler_angles().y;
    if (!look) {
        yaw_ = heading;
        pitch_ = 0;
        return;
    }
    if (still_seconds_ < recentre_after) return;
    // The exponential share makes the swing independent of frame rate: two frames of 1/60 s turn
    // as far as one of 1/30 s, about 10% of what remains.
    float t = 1 - std::exp(-recentre_rate * frame_time());
    yaw_ = wrap_angle(lerp_angle(yaw_, heading, t));
    pitch_ = lerp(pitch_, 0.0f, t);
}

Vec3 FollowCamera::clear_of_obstacles(Vec3 place) const {
    if (line_of_sight_mask.bits == 0) return place;
    Vec3 from = pivot();
    Vec3 back = place - from;
    float length = back.length();
    // Too short to give a direction, and the division by length below needs more than zero.
    if (length < 1e-4f) return place;
    auto hit = nearest_hit_outside(world().service<Physics>(), {from, back}, length, line_of_sight_mask, *target);
    // With a length of 5 and a hit at 2, the camera stops at 1.7, or 0.34 of the way. A hit nearer
    // than the margin puts it on the pivot itself.
    return hit ? from + back * (std::max(hit->distance - obstacle_margin, 0.0f) / length) : place;
}

void FollowCamera::look_at_pivot() {
    Vec3 view = pivot() - transform().position();
    // On the pivot there is no direction to look in, so the last rotation stays.
    if (view.length_squared() > 1e-8f) transform().set_rotation(Quat::look_rotation(view));
}

}  // namespace engine
