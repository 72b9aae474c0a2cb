#include "game/cameras/heli_camera.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/packages/helicopter/helicopter_controller.h"

namespace {

constexpr float view_pitch = 14;  // degrees, looking down

}  // namespace

void HeliCamera::on_wake() {
    engine::Input& input = world().input();
    input.recentre_head_tracking();
    ourDrone = world().find_with_tag("Heli");
    input.set_gyroscope_enabled(true);
}

void HeliCamera::on_frame() {
    if (world().input().key_down(engine::KeyCode::u)) world().input().recentre_head_tracking();
    // The wheel reports a step per frame, so it is taken once a frame and not
    // once per physics step, which would lose or repeat it with the frame rate.
    float scroll = world().input().axis("Mouse ScrollWheel");
    if (scroll == 0) return;
    zScrollValue += scroll * zScrollAmountSensitivity;
    yScrollValue += scroll * yScrollAmountSensitivity;
}

void HeliCamera::on_physics_step() {
    follow();
    view();
}

// The trailing point turns with the helicopter's whole rotation.
void HeliCamera::follow() {
    engine::Vec3 local = positionBehindHeli + engine::Vec3{0, yScrollValue, zScrollValue};
    engine::Vec3 wanted = ourDrone->transform().transform_point(local);
    transform().set_position(engine::smooth_damp(transform().position(), wanted, velocitiCameraFollow,
                                                 cameraFollowPositionTime, frame_time()));
}

// The view takes only the controller's heading, so the helicopter's tilt never
// rolls or tips the picture.
void HeliCamera::view() {
    const auto& controller =
        engine::required_component<engine::HelicopterController>(*ourDrone, "HeliCamera.ourDrone's flight controller");
    engine::Quat heading = engine::Quat::euler(view_pitch, controller.current_yaw, 0);
    if (!freeMouseMovement) {
        transform().set_rotation(heading);
        return;
    }
    const engine::Input& input = world().input();
    float dt = frame_time();
    mouseXwanted -= input.axis("Mouse Y") * dt * mouseSensitvity;
    mouseYwanted += input.axis("Mouse X") * dt * mouseSensitvity;
    currentXPos = engine::smooth_damp(currentXPos, mouseXwanted, xVelocity, mouseFollowTime, dt);
    currentYPos = engine::smooth_damp(currentYPos, mouseYwanted, yVelocity, mouseFollowTime, dt);
    transform().set_rotation(heading * engine::Quat::euler(currentXPos, currentYPos, 0));
}

static const engine::Registration<HeliCamera> registration("HeliCamera", [](auto& c) {
    c.field("positionBehindHeli", &HeliCamera::positionBehindHeli);
    c.field("cameraFollowPositionTime", &HeliCamera::cameraFollowPositionTime);
    c.field("freeMouseMovement", &HeliCamera::freeMouseMovement);
    c.field("mouseSensitvity", &HeliCamera::mouseSensitvity);
    c.field("mouseFollowTime", &HeliCamera::mouseFollowTime);
});
