/*
 * Keeps a station's controls, the player's animator and the walking control in step. Trigger
 * events trade the start control for the jump button, while begin_exercise and end_exercise trade
 * it for the stop button. Derived stations supply start_control and decide when paying changes.
 */
#include "game/activities/gym_station.h"

#include "engine/animation/animator.h"
#include "engine/core/required.h"
#include "engine/core/scene_object.h"
#include "engine/packages/character/character_input.h"
#include "engine/physics/collider.h"

namespace {
constexpr const char* player_tag = "Target";
constexpr int no_exercise = 0;  // the value of "fit"
}  // namespace

void GymStation::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag(player_tag)) return;
    start_control().set_active(true);
    jump_button->set_active(false);
}

void GymStation::on_trigger_exit(engine::Collider& other) {
    if (!other.object().compare_tag(player_tag)) return;
    start_control().set_active(false);
    jump_button->set_active(true);
}

void GymStation::prepare() {
    // begin_exercise and end_exercise write through this reference, so prepare has to run before
    // either.
    anim = player->get_component<engine::Animator>();
    start_control().set_active(false);
    stop_button->set_active(false);
}

// The value 0 means no exercise, so a station must pass another number for its animation to be
// told apart from rest.
void GymStation::begin_exercise(int fit) {
    anim->set_int("fit", fit);
    start_control().set_active(false);
    stop_button->set_active(true);
    engine::component_on<engine::CharacterInput>(player).set_enabled(false);
}

void GymStation::end_exercise() {
    anim->set_int("fit", no_exercise);
    start_control().set_active(true);
    stop_button->set_active(false);
    engine::component_on<engine::CharacterInput>(player).set_enabled(true);
}

void GymStation::set_paying(bool paying) { gem_plus->set_active(paying); }
