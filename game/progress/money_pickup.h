// A money pickup (scene data: money) on a trigger volume. The player collects
// it by touching it; it rises while touched and is gone a moment later.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Text;
}

class MoneyPickup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> Text;  // unused; kept for the scene data

    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_stay(engine::Collider& other) override;

private:
    float speed = 13;  // units per second of rise while touched
};
