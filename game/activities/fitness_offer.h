// What the fitness moves share: the move button shows when the player
// character ("Player") enters the trigger volume and hides when anything
// leaves it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class FitnessOffer : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> button1;  // the move button
    engine::Ref<engine::SceneObject> player;   // carries the animator

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};
