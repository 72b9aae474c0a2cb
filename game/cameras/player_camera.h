#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"

// The orbit follow camera: keeps the camera behind and above `target` (which
// carries a rigid body) and lets the player orbit it with the camera axes of
// the current control mode. It comes closer when looking up, sways with the
// target's speed, leans towards the latest input and keeps out of anything on
// `lineOfSightMask` (camera_clearance.h): what stands between the pivot and
// itself pulls it in at once, and it glides back out; a wall that would bring
// it into the target's head raises the view over the target; the floor and
// ceiling round the pivot bound the pitch. In the city it first puts the
// target at the place the position store holds.
//
// Scene data knows the same camera under two names, "PlayerCamera1" (the one
// ChangeCamera switches) and "PlayerCamera2".
class PlayerCamera1 : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> target;
    engine::LayerMask lineOfSightMask;
    float smoothTime = 0.15f;   // seconds, for the yaw, pitch and roll
    float smoothRotate = 0.1f;  // seconds, for the pivot offset
    float xSpeed = 150;
    float ySpeed = 150;
    float yMinLimit = -40;  // degrees, looking up
    float yMaxLimit = 60;   // degrees, looking down
    float cameraDistance = 2.5f;
    engine::Vec3 targetOffset;  // x: sideways in camera space, y: pivot height; z unused
    bool visibleMouseCursor = true;
    float x = 0;  // wanted yaw, not wrapped
    float y = 0;  // wanted pitch
    float z = 0;  // unused; kept for the scene data
    float xSmooth = 0;
    float ySmooth = 0;
    float zSmooth = 0;  // roll, from the speed sway

    void on_start() override;
    void on_after_frame() override;

private:
    static float ClampAngle(float angle, float min, float max);
    float CameraMotion(float speed, float angle) const;
    float AdjustLineOfSight(engine::Vec3 from, engine::Vec3 direction);

    void restore_stored_place();
    void keep_pitch_in_room();
    engine::Quat raised_over_target(engine::Vec3 pivot);
    void take_input();
    void apply_input(float ax, float ay);
    void smooth_view(float speed);
    void place_behind_pivot();

    float xSmooth2 = 0;  // smoothed input, for the lean
    float ySmooth2 = 0;
    float distance = 10;
    float xVelocity = 0, yVelocity = 0, zVelocity = 0;
    float xSmooth2Velocity = 0, ySmooth2Velocity = 0;
    engine::Vec3 posVelocity;
    float distanceVelocity = 0;
    engine::Vec3 targetPos;  // smoothed pivot offset from the target
    engine::Quat rotation;
    float shownReach = INFINITY;  // the distance shown, which glides out after a wall
    float shownReachVelocity = 0;
    float raise = 0;  // degrees the view is raised over the target at a wall
    float raiseVelocity = 0;
};
