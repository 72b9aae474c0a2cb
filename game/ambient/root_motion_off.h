// An animation-state behaviour for states that place the character
// themselves: root motion is off while the state runs.
#pragma once

#include "engine/core/behaviour.h"

class RootMotionOff : public engine::Behaviour {
public:
    void on_state_enter(engine::Animator& animator) override;
    void on_state_exit(engine::Animator& animator) override;
};
