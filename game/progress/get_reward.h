// GetReward: a reward zone that shows its panel while the player stands in it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class GetReward : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> RewardPanel;

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};
