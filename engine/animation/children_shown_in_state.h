// ChildrenShownInState: a state behaviour for panels that an animation set
// opens and closes. While its state runs, the children of the animator's
// object are active: entering the state shows them, leaving it hides them.
//
//   { "name": "Open", "loop": true, "behaviours": ["ChildrenShownInState"] }
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class ChildrenShownInState : public Behaviour {
public:
    void on_state_enter(Animator& animator) override;
    void on_state_exit(Animator& animator) override;
};

}  // namespace engine
