#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

// The camera while the player flies the helicopter (the object tagged "Heli"):
// it trails a point behind and above the helicopter and looks down 14 degrees
// along the flight controller's heading, whatever the helicopter's tilt. The
// mouse may turn the view when freeMouseMovement is set; the scroll wheel
// moves the trailing point nearer or farther, with no limit. It works in the
// physics steps, where the helicopter moves.
class HeliCamera : public engine::Behaviour {
public:
    engine::Vec3 positionBehindHeli{0, 2, -4};  // in the helicopter's local space
    float cameraFollowPositionTime = 0.1f;      // seconds
    bool freeMouseMovement = false;
    float mouseSensitvity = 100;   // degrees per second per unit of axis
    float mouseFollowTime = 0.2f;  // seconds

    void on_wake() override;
    void on_frame() override;
    void on_physics_step() override;

private:
    void follow();
    void view();

    engine::Ref<engine::SceneObject> ourDrone{"HeliCamera.ourDrone"};
    engine::Vec3 velocitiCameraFollow;
    float mouseXwanted = 0;  // extra pitch
    float mouseYwanted = 0;  // extra yaw
    float currentXPos = 0;
    float currentYPos = 0;
    float xVelocity = 0, yVelocity = 0;
    float zScrollAmountSensitivity = 1;
    float yScrollAmountSensitivity = -0.5f;
    float zScrollValue = 0;  // added to positionBehindHeli.z: positive is nearer
    float yScrollValue = 0;  // added to positionBehindHeli.y
};
