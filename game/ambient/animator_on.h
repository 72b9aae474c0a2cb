// An animation that stands still until anything enters the object's trigger
// volume, and then plays on for good.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
}

class AnimatorON : public engine::Behaviour {
public:
    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    engine::Ref<engine::Animator> anim{"AnimatorON.anim"};  // on this object
};
