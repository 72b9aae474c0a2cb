#include "engine/packages/follow_camera/follow_camera.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/camera_clearance.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/joystick/virtual_input.h"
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

constexpr float recentre_rate = 3;   // per second, of the remaining turn
constexpr float jump_distance = 40;  // farther than any vehicle gets from its camera in a frame
constexpr float key_dead_zone = 0.1f;
// Of the camera's height over the pivot, the share its aim rises by when a
// wall has pulled it all the way in: so close, looking down at the pivot would
// put what floats over the target (the guide arrow) above the top of the view.
constexpr float pulled_in_aim_rise = 0.8f;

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

Vec3 FollowCamera::wanted_place() const { return pivot() + offset_at(pitch_); }

Vec3 FollowCamera::offset_at(float pitch) const { return Quat::euler(pitch, yaw_, 0) * Vec3{0, height, -distance}; }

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
    if (line_of_sight_mask.bits != 0) keep_pitch_in_room();
    const float pitch = view_pitch();
    Vec3 wanted = clear_of_obstacles(pitch);
    // Raised over the target, the camera goes there at once: on the way it would pass through the head.
    if (pitch > pitch_ || engine::distance(wanted, transform().position()) > jump_distance) {
        transform().set_position(wanted);
        velocity_ = {};
    } else {
        // Smoothing glides the camera back out once a wall is passed; it never
        // lags into one, as the smoothed place is pulled in front of it too.
        Vec3 smoothed = smooth_damp(transform().position(), wanted, velocity_, smooth_time, frame_time());
        transform().set_position(pulled_in(smoothed));
    }
    look_at_pivot(pitch > pitch_ ? 0 : pulled_in_share(pitch));
}

void FollowCamera::keep_pitch_in_room() {
    const Vec3 from = pivot();
    const auto room = camera_clearance::room_around(world().service<Physics>(), from, line_of_sight_mask, *target);
    pitch_ = camera_clearance::pitch_in_room(pitch_, std::min(pitch_min, pitch_), std::max(pitch_max, pitch_), room,
                                             from.y, [this](float p) { return offset_at(p).y; });
}

// Raised over the target when the wall behind would bring the camera into its head.
float FollowCamera::view_pitch() const {
    if (line_of_sight_mask.bits == 0) return pitch_;
    const Vec3 from = pivot();
    const float steepest = camera_clearance::highest_pitch - std::atan2(height, distance) * rad_to_deg;
    Physics& physics = world().service<Physics>();
    return camera_clearance::pitch_clear_of_target(pitch_, steepest, [&](float p) {
        const Vec3 offset = offset_at(p);
        const float length = offset.length();
        return camera_clearance::clear_reach(physics, from, offset / length, length, line_of_sight_mask, *target);
    });
}

bool FollowCamera::keys_hold_the_view() const {
    const auto& axes = world().service<VirtualInput>();
    const float along = axes.axis("Vertical"), across = std::fabs(axes.axis("Horizontal"));
    return along < -key_dead_zone || across > along + key_dead_zone;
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
    // Walking back or sideways, the player steers by the view: it stays.
    if (still_seconds_ < recentre_after || keys_hold_the_view()) return;
    float t = 1 - std::exp(-recentre_rate * frame_time());
    yaw_ = wrap_angle(lerp_angle(yaw_, heading, t));
    pitch_ = lerp(pitch_, 0.0f, t);
}

Vec3 FollowCamera::clear_of_obstacles(float pitch) const { return pulled_in(pivot() + offset_at(pitch)); }

Vec3 FollowCamera::pulled_in(Vec3 place) const {
    if (line_of_sight_mask.bits == 0) return place;
    const Vec3 from = pivot();
    const Vec3 back = place - from;
    const float length = back.length();
    if (length < 1e-4f) return place;
    const float reach = camera_clearance::clear_reach(world().service<Physics>(), from, back / length, length,
                                                      line_of_sight_mask, *target);
    return from + back * (reach / length);
}

// How much nearer than its wanted place at `pitch` the camera stands: 0 out
// there, 1 at the pivot.
float FollowCamera::pulled_in_share(float pitch) const {
    const float wanted = offset_at(pitch).length();
    if (wanted < 1e-4f) return 0;
    return clamp(1 - engine::distance(transform().position(), pivot()) / wanted, 0, 1);
}

void FollowCamera::look_at_pivot(float pulled_in) {
    const Vec3 eye = transform().position(), at = pivot();
    const float rise = pulled_in * pulled_in_aim_rise * std::max(eye.y - at.y, 0.0f);
    Vec3 view = at + Vec3{0, rise, 0} - eye;
    if (view.length_squared() > 1e-8f) transform().set_rotation(Quat::look_rotation(view));
}

}  // namespace engine
