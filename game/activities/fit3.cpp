/*
 * Runs a station with three start operations and one stop. Each start operation hands its own
 * animator value and camera height to start, which begins the exercise, moves the camera and turns
 * paying on; Stop_fit goes through the same three steps in reverse effect.
 */
#include "game/activities/fit3.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/packages/follow_camera/follow_camera.h"

namespace {
constexpr float walking_camera_height = 1.7f;
}

void fit3::on_start() { prepare(); }

// Start_fit1 passes fit 3 and height 1.0; only the third exercise raises the camera to 1.4, still
// under the walking height of 1.7.
void fit3::Start_fit1() { start({3, 1.0f}); }
void fit3::Start_fit2() { start({4, 1.0f}); }
void fit3::Start_fit3() { start({5, 1.4f}); }

void fit3::Stop_fit() {
    end_exercise();
    set_camera_height(walking_camera_height);
    set_paying(false);
}

void fit3::start(Exercise exercise) {
    begin_exercise(exercise.fit);
    set_camera_height(exercise.camera_height);
    set_paying(true);
}

void fit3::set_camera_height(float height) { main_camera->target_offset.y = height; }

static const engine::Registration<fit3> registration("fit3", [](auto& c) {
    c.field("player", &fit3::player);
    c.field("main_camera", &fit3::main_camera);
    c.field("start_buttons", &fit3::start_buttons);
    c.field("stop_button", &fit3::stop_button);
    c.field("jump_button", &fit3::jump_button);
    c.field("gem_plus", &fit3::gem_plus);
    c.op("Start_fit1", &fit3::Start_fit1);
    c.op("Start_fit2", &fit3::Start_fit2);
    c.op("Start_fit3", &fit3::Start_fit3);
    c.op("Stop_fit", &fit3::Stop_fit);
});
