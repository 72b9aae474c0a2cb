#include "engine/animation/children_shown_in_state.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

namespace engine {

static const Registration<ChildrenShownInState> registration("ChildrenShownInState", [](auto&) {});

// By index: a child woken here may add children of its own.
static void show_children(Animator& animator, bool shown) {
    const auto& children = animator.object().children();
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->set_active(shown);
}

void ChildrenShownInState::on_state_enter(Animator& animator) { show_children(animator, true); }
void ChildrenShownInState::on_state_exit(Animator& animator) { show_children(animator, false); }

}  // namespace engine
