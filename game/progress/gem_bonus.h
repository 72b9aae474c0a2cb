// A gem bonus (scene data: Money_gem_plus) that the scene binds to a control
// or event.
#pragma once

#include "engine/core/behaviour.h"

class GemBonus : public engine::Behaviour {
public:
    void Plus_gem();  // one gem, with the reward sound and the counter's animation
};
