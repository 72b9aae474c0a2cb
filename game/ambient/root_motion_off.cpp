/*
 * Clears the animator's root-motion flag on state entry and sets it on exit, whatever its value
 * was before.
 */
#include "game/ambient/root_motion_off.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"

void RootMotionOff::on_state_enter(engine::Animator& animator) { animator.apply_root_motion = false; }
void RootMotionOff::on_state_exit(engine::Animator& animator) { animator.apply_root_motion = true; }

static const engine::Registration<RootMotionOff> registration("RootMotionOff", [](auto&) {});
