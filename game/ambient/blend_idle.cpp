/*
 * Varies the idle animation on each state entry and counts the entries towards the horse's sleep.
 */
#include "game/ambient/blend_idle.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/horse/horse_controller.h"

namespace {
constexpr float last_variant = 4;  // "HorseFloat" blends variants 0 to 4
}

void BlendIdle::on_state_enter(engine::Animator& animator) {
    animator.set_float("HorseFloat", world().random().range(0.0f, last_variant));
    auto* horse = animator.object().get_component<engine::HorseController>();
    if (!horse) return;
    horse->idle_cycles += 1;
    // The test is strict: from a count of 0 with a limit of 3, the fourth entry sets sleeping and
    // restarts the count.
    if (horse->idle_cycles > horse->sleep_limit) {
        horse->sleeping = true;
        horse->idle_cycles = 0;
    }
}

static const engine::Registration<BlendIdle> registration("BlendIdle", [](auto&) {});
