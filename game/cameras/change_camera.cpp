/*
 * Toggles between two view modes, switching a camera and an on-screen control together so that one
 * of each is on. The change flag records the current mode and picks the next switch; on_start
 * finds both cameras and sets the walking mode by hand to match the flag.
 */
#include "game/cameras/change_camera.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

namespace {

// By its scene name: a PlayerCamera2 on the same object is the same C++ class.
PlayerCamera1* orbit_camera_on(const engine::SceneObject& object) {
    // The typed lookup can also return a PlayerCamera2, so the registered name decides; with no
    // match the result is null.
    for (PlayerCamera1* camera : object.get_components<PlayerCamera1>())
        if (camera->class_name() == "PlayerCamera1") return camera;
    return nullptr;
}

}  // namespace

void ChangeCamera::on_start() {
    cam = get_component<engine::FollowCamera>();
    cam->set_enabled(true);
    cam2 = orbit_camera_on(object());
    cam2->set_enabled(false);
    change = false;
    jump->set_active(true);
    horsepanel->set_active(false);
}

void ChangeCamera::Change() {
    if (change)
        Change2();
    else
        Change1();
}

void ChangeCamera::Change1() {
    cam->set_enabled(false);
    cam2->set_enabled(true);
    jump->set_active(false);
    horsepanel->set_active(true);
    change = true;
}

void ChangeCamera::Change2() {
    cam->set_enabled(true);
    cam2->set_enabled(false);
    jump->set_active(true);
    horsepanel->set_active(false);
    change = false;
}

static const engine::Registration<ChangeCamera> registration("ChangeCamera", [](auto& c) {
    c.field("jump", &ChangeCamera::jump);
    c.field("horsepanel", &ChangeCamera::horsepanel);
    c.op("Change", &ChangeCamera::Change);
});
