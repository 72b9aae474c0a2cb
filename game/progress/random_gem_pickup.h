// A gem pickup (scene data: Gempos) on a trigger volume that places itself at
// random in a world rectangle each time its scene loads.
#pragma once

#include "engine/core/behaviour.h"

class RandomGemPickup : public engine::Behaviour {
public:
    float x1 = 0, x2 = 0;  // x range, both ends included
    float z1 = 0, z2 = 0;  // z range, both ends included

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
};
