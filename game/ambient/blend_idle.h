// An animation-state behaviour on the horse's idle: every entry picks a
// random blend of the idle variants, and the horse controller on the
// animator's object, when there is one, counts the idle cycle and falls
// asleep once the count passes its sleep limit.
#pragma once

#include "engine/core/behaviour.h"

class BlendIdle : public engine::Behaviour {
public:
    void on_state_enter(engine::Animator& animator) override;
};
