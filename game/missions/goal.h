// A goal marker: whatever is tagged "Udar" entering it flashes a panel for a
// second, reveals a follow-up object and turns the guide arrow towards it.
#pragma once

#include "engine/core/behaviour.h"
#include "game/missions/look_at_target_controller.h"

class Goal : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> obj;
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<LookAtTargetController> arrow;

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    engine::Routine fun();
};
