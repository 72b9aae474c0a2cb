/*
 * Disables the object's animator at start and enables it on trigger entry; later entries find it
 * already enabled.
 */
#include "game/ambient/animator_on.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"

void AnimatorON::on_start() {
    anim = get_component<engine::Animator>();
    anim->set_enabled(false);
}

void AnimatorON::on_trigger_enter(engine::Collider&) { anim->set_enabled(true); }

static const engine::Registration<AnimatorON> registration("AnimatorON", [](auto&) {});
