/*
 * Fills in what GymStation leaves open for a panel of three exercises: the control that offers the
 * start, and the camera height. A start button supplies an Exercise pair, start applies it on top
 * of begin_exercise, and Stop_fit reverses it. on_start must come first, since prepare takes the
 * animator that begin_exercise writes to.
 */
#include "game/activities/three_exercise_station.h"

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/packages/follow_camera/follow_camera.h"

namespace {
constexpr float walking_camera_height = 1.7f;
}

void ThreeExerciseStation::on_start() { prepare(); }

void ThreeExerciseStation::Start_fit1() { start({3, 1.0f}); }
void ThreeExerciseStation::Start_fit2() { start({4, 1.0f}); }
void ThreeExerciseStation::Start_fit3() { start({5, 1.4f}); }

// The height returns to the constant 1.7 and not to a remembered value, so it is the same after an
// exercise at 1.0 or at 1.4.
void ThreeExerciseStation::Stop_fit() {
    end_exercise();
    set_camera_height(walking_camera_height);
    set_paying(false);
}

void ThreeExerciseStation::start(Exercise exercise) {
    begin_exercise(exercise.fit);
    set_camera_height(exercise.camera_height);
    set_paying(true);
}

void ThreeExerciseStation::set_camera_height(float height) { main_camera->target_offset.y = height; }

static const engine::Registration<ThreeExerciseStation> registration("fit3", [](auto& c) {
    c.field("player", &ThreeExerciseStation::player);
    c.field("main_camera", &ThreeExerciseStation::main_camera);
    c.field("start_buttons", &ThreeExerciseStation::start_buttons);
    c.field("stop_button", &ThreeExerciseStation::stop_button);
    c.field("jump_button", &ThreeExerciseStation::jump_button);
    c.field("gem_plus", &ThreeExerciseStation::gem_plus);
    c.op("Start_fit1", &ThreeExerciseStation::Start_fit1);
    c.op("Start_fit2", &ThreeExerciseStation::Start_fit2);
    c.op("Start_fit3", &ThreeExerciseStation::Start_fit3);
    c.op("Stop_fit", &ThreeExerciseStation::Stop_fit);
});
