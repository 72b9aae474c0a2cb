#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "game/cameras/player_camera.h"

// Switches the game camera between walking (the on-foot follow camera, with
// the jump button) and riding (the orbit camera PlayerCamera1, with the horse
// panel). Both cameras sit on this object. Change is bound to the riding
// control.
class ChangeCamera : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> jump;
    engine::Ref<engine::SceneObject> horsepanel;

    void on_start() override;
    void Change();

private:
    void Change1();  // to riding
    void Change2();  // to walking

    engine::Ref<engine::FollowCamera> cam{"ChangeCamera.cam"};
    engine::Ref<PlayerCamera1> cam2{"ChangeCamera.cam2"};
    bool change = false;  // riding
};
