// The three-exercise station (scene data: fit3). Each exercise has its own
// start button on the `start_buttons` panel and frames the player at its own
// camera height; stopping puts the camera back at the walking height.
#pragma once

#include "engine/core/ref.h"
#include "game/activities/gym_station.h"

namespace engine {
class FollowCamera;
}

class ThreeExerciseStation : public GymStation {
public:
    engine::Ref<engine::FollowCamera> main_camera;  // only the height of its target offset is touched
    engine::Ref<engine::SceneObject> start_buttons;

    void on_start() override;

    void Start_fit1();
    void Start_fit2();
    void Start_fit3();
    void Stop_fit();

private:
    struct Exercise {
        int fit;
        float camera_height;
    };

    engine::SceneObject& start_control() const override { return *start_buttons; }
    void start(Exercise exercise);
    void set_camera_height(float height);
};
