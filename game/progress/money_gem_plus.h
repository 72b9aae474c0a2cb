// Money_gem_plus: a gem bonus that the scene binds to a control or event.
#pragma once

#include "engine/core/behaviour.h"

class Money_gem_plus : public engine::Behaviour {
public:
    void Plus_gem();  // one gem, with the reward sound and the counter's animation
};
