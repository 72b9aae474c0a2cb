// InOutShip: a get-in prompt; its button shows while a collider tagged
// "HandleTrigger2" is inside its volume.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class InOutShip : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> GetIn;

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};
