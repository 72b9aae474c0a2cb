// SwimmingAnimator: on a water volume. The player character entering it
// becomes a swimmer (swimming animation set, held at the water's height,
// faster, higher camera, no jump button, no footsteps); leaving it, or
// GetCar when the player takes a car, makes it a walker again.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class FollowCamera;
}

class SwimmingAnimator : public engine::Behaviour {
public:
    std::string General;  // animation set names
    std::string Swimming;
    engine::Ref<engine::SceneObject> Player;  // animator, audio source, character movement
    engine::Ref<engine::SceneObject> Jump_button;
    engine::Ref<engine::FollowCamera> Main_camera;

    void GetCar();

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

private:
    void walk();
};
