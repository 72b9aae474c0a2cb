#include "game/cameras/player_camera.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/packages/camera_clearance.h"
#include "engine/packages/vehicles/game_control_manager.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/flow/scene_names.h"
#include "game/progress/save_system.h"

namespace {

constexpr float input_step = 0.02f;  // a fixed factor: the axes give a change per frame
constexpr float lean_smooth_time = 0.1f;
constexpr float distance_smooth_time = 0.2f;
constexpr float degrees_per_unit_closer = 30;  // looking up 30 degrees brings the camera 1 nearer
constexpr float raise_smooth_time = 0.3f;      // of the view coming down again after a wall
constexpr float glide_out_time = 0.3f;         // back out to the resting distance once a wall is passed

float resting_distance(float pitch, float camera_distance) {
    return engine::clamp(pitch / degrees_per_unit_closer, -100, 0) + camera_distance;
}

}  // namespace

// The restore runs before the angles are read: it turns the camera, and x and y must start from
// that rotation or the view would swing back to the old one.
void PlayerCamera1::on_start() {
    if (world().scenes().active_scene_name() == scene_names::city) restore_stored_place();
    world().input().set_cursor_visible(visibleMouseCursor);
    engine::Vec3 angles = transform().euler_angles();
    x = angles.y;
    y = angles.x;
}

// The stored heading is applied turned round by 180 degrees. The pitch and
// roll are the camera's quaternion x and z read as degrees, which keeps them
// within a degree of upright.
void PlayerCamera1::restore_stored_place() {
    SaveSystem* store = SaveSystem::instance.try_get();
    // Without a store, or with nothing saved, target and camera stay where the scene put them.
    if (!store || !store->saved) return;
    engine::Transform& t = target->transform();
    t.set_position(store->pos);
    engine::Quat q = transform().rotation();
    engine::Quat turned = engine::Quat::euler(q.x, store->rot + 180, q.z);
    t.set_rotation(turned);
    transform().set_rotation(turned);
}

void PlayerCamera1::on_after_frame() {
    if (!target) return;
    take_input();
    y = ClampAngle(y, yMinLimit, yMaxLimit);
    if (lineOfSightMask.bits != 0) keep_pitch_in_room();
    distance = engine::smooth_damp(distance, resting_distance(y, cameraDistance), distanceVelocity,
                                   distance_smooth_time, frame_time());
    smooth_view(
        engine::required_component<engine::Rigidbody>(*target, "PlayerCamera1.target's rigid body").velocity.length());
    place_behind_pivot();
}

// Looking up brings the camera down towards the floor, looking down up to the ceiling.
void PlayerCamera1::keep_pitch_in_room() {
    const engine::Vec3 pivot = target->transform().position() + engine::Vec3{0, targetOffset.y, 0};
    auto& physics = world().service<engine::Physics>();
    const auto room = engine::camera_clearance::room_around(physics, pivot, lineOfSightMask, *target);
    y = engine::camera_clearance::pitch_in_room(
        y, std::min(yMinLimit, y), std::max(yMaxLimit, y), room, pivot.y,
        [this](float p) { return resting_distance(p, cameraDistance) * std::sin(p * engine::deg_to_rad); });
}

// When look_axes yields nothing, the wanted angles and the smoothed lean input both hold their
// last values.
void PlayerCamera1::take_input() {
    if (auto axes = engine::look_axes(world(), engine::GameControlManager::instance->control_mode))
        apply_input(axes->x, axes->y);
}

void PlayerCamera1::apply_input(float ax, float ay) {
    float dt = frame_time();
    // With xSpeed 150, an axis value of 1 adds 150 * 0.02 = 3 degrees.
    x += ax * xSpeed * input_step;
    y -= ay * ySpeed * input_step;
    // Divided by 5, a steady axis value of 2 just reaches the 0.4 sideways limit in
    // place_behind_pivot, and a value of 1 the 0.2 vertical one.
    xSmooth2 = engine::smooth_damp(xSmooth2, ax / 5, xSmooth2Velocity, lean_smooth_time, dt);
    ySmooth2 = engine::smooth_damp(ySmooth2, ay / 5, ySmooth2Velocity, lean_smooth_time, dt);
}

// The sway grows with the target's speed.
void PlayerCamera1::smooth_view(float speed) {
    float dt = frame_time();
    // Sway goes into the goal and not into x or y, so it never builds up in the wanted angles.
    // CameraMotion(2, 1) spans -0.5 to 0.5, so at speed 10 the yaw goal swings 5 degrees either
    // way.
    xSmooth = engine::smooth_damp(xSmooth, x + CameraMotion(2, 1) * speed, xVelocity, smoothTime, dt);
    ySmooth = engine::smooth_damp(ySmooth, y + CameraMotion(2, 0.5f) * speed, yVelocity, smoothTime, dt);
    zSmooth = engine::smooth_damp(zSmooth, CameraMotion(1, 0.5f) * speed, zVelocity, smoothTime, dt);
    rotation = engine::Quat::euler(ySmooth, xSmooth, zSmooth);
}

void PlayerCamera1::place_behind_pivot() {
    // The sideways lean turns with last frame's rotation: this frame's is not set yet.
    engine::Vec3 lean = transform().rotation() * engine::Vec3{engine::clamp(xSmooth2, -0.4f, 0.4f), 0, 0};
    engine::Vec3 wanted = lean + engine::Vec3{0, targetOffset.y - engine::clamp(ySmooth2, -0.2f, 0.2f), 0};
    targetPos = engine::smooth_damp(targetPos, wanted, posVelocity, smoothRotate, frame_time());

    engine::Vec3 pivot = targetPos + target->transform().position();
    engine::Quat view = raised_over_target(pivot);
    engine::Vec3 back = view * engine::Vec3{0, 0, -1};
    float reach = AdjustLineOfSight(pivot, back);
    // In at once, out gliding.
    shownReach = reach < shownReach
                     ? reach
                     : engine::smooth_damp(shownReach, reach, shownReachVelocity, glide_out_time, frame_time());
    transform().set_rotation(view);
    transform().set_position(pivot + view * engine::Vec3{targetOffset.x, 0, 0.1f} + back * shownReach);
}

// Where a wall behind would bring the camera into the target's head, the view
// rises to look down over it, smoothly.
engine::Quat PlayerCamera1::raised_over_target(engine::Vec3 pivot) {
    float wanted = 0;
    if (lineOfSightMask.bits != 0) {
        const auto reach_at = [&](float pitch) {
            return AdjustLineOfSight(pivot, engine::Quat::euler(pitch, xSmooth, zSmooth) * engine::Vec3{0, 0, -1});
        };
        const float steepest = std::max(ySmooth, engine::camera_clearance::highest_pitch);
        wanted = engine::camera_clearance::pitch_clear_of_target(ySmooth, steepest, reach_at) - ySmooth;
    }
    // Up at once, never into the head; down gliding.
    if (wanted >= raise) {
        raise = wanted;
        raiseVelocity = 0;
    } else {
        raise = engine::smooth_damp(raise, wanted, raiseVelocity, raise_smooth_time, frame_time());
    }
    return raise > 1e-3f ? engine::Quat::euler(ySmooth + raise, xSmooth, zSmooth) : rotation;
}

// Takes off one turn at most before limiting: 370 becomes 10.
float PlayerCamera1::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return engine::clamp(angle, min, max);
}

// A triangle wave on the game clock between -angle/2 and +angle/2, with a
// period of 2 * angle / speed seconds.
float PlayerCamera1::CameraMotion(float speed, float angle) const {
    return engine::ping_pong(game_time() * speed, angle) - angle / 2;
}

// A sphere the size of the camera's near plane, the target's own hierarchy aside.
float PlayerCamera1::AdjustLineOfSight(engine::Vec3 from, engine::Vec3 direction) {
    return engine::camera_clearance::clear_reach(world().service<engine::Physics>(), from, direction, distance,
                                                 lineOfSightMask, *target);
}

// Shared by both registrations below, so the two names accept the same fields.
static void describe(engine::ClassBuilder<PlayerCamera1>& c) {
    c.field("target", &PlayerCamera1::target);
    c.field("lineOfSightMask", &PlayerCamera1::lineOfSightMask);
    c.field("smoothTime", &PlayerCamera1::smoothTime);
    c.field("smoothRotate", &PlayerCamera1::smoothRotate);
    c.field("xSpeed", &PlayerCamera1::xSpeed);
    c.field("ySpeed", &PlayerCamera1::ySpeed);
    c.field("yMinLimit", &PlayerCamera1::yMinLimit);
    c.field("yMaxLimit", &PlayerCamera1::yMaxLimit);
    c.field("cameraDistance", &PlayerCamera1::cameraDistance);
    c.field("targetOffset", &PlayerCamera1::targetOffset);
    c.field("visibleMouseCursor", &PlayerCamera1::visibleMouseCursor);
    c.field("x", &PlayerCamera1::x);
    c.field("y", &PlayerCamera1::y);
    c.field("z", &PlayerCamera1::z);
    c.field("xSmooth", &PlayerCamera1::xSmooth);
    c.field("ySmooth", &PlayerCamera1::ySmooth);
    c.field("zSmooth", &PlayerCamera1::zSmooth);
}

// PlayerCamera1 first: add_component<PlayerCamera1> takes the first name of the type.
static const engine::Registration<PlayerCamera1> player_camera_1("PlayerCamera1", describe);
static const engine::Registration<PlayerCamera1> player_camera_2("PlayerCamera2", describe);
