/*
 * Plays a one-shot move by setting an animator bool and leaving a timed routine to clear it, so no
 * stop button is needed.
 */
#include "game/activities/fitness_salto.h"

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/scene_object.h"

namespace {
constexpr const char* parameter = "Salto";
constexpr float somersault_seconds = 3;
}  // namespace

void FitnessSalto::on_start() { button1->set_active(false); }

void FitnessSalto::Salto() {
    engine::component_on<engine::Animator>(player).set_bool(parameter, true);
    // With presses at 0 and 2 seconds, the first routine clears the bool at 3 and the second
    // clears it again at 5.
    start_routine(Stop());
}

engine::Routine FitnessSalto::Stop() {
    co_await engine::wait_seconds(somersault_seconds);
    engine::component_on<engine::Animator>(player).set_bool(parameter, false);
}

static const engine::Registration<FitnessSalto> registration("FitnessSalto", [](auto& c) {
    c.field("button1", &FitnessSalto::button1);
    c.field("player", &FitnessSalto::player);
    c.op("Salto", &FitnessSalto::Salto);
});
