/*
 * Puts the player into a looping move and takes them out again, with one table row supplying all
 * that differs between the moves. The row index is a template argument, so each registration gets
 * its own factory and operation name while sharing the same move and stop code.
 */
#include "game/activities/fitness_move.h"

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/scene_object.h"

namespace {

// Each FitnessMove keeps a reference to its row, so the table must have static storage. A y facing
// of 180 and one of -180 are the same direction.
constexpr FitnessMoveRow rows[] = {
    {"FitnessBox", "box", "Box", {-2.81f, 0.123f, 7.535f}, {0, 180, 0}},
    {"FitnessRun", "run", "Run", {2.427f, 0.2616f, 35}, {0, -180, 0}},
    {"FitnessWalk", "walk", "Walk", {-5.383f, 0.2616f, 35}, {0, -180, 0}},
};

}  // namespace

void FitnessMove::on_start() {
    button1->set_active(false);
    button2->set_active(false);
}

void FitnessMove::move() {
    engine::component_on<engine::Animator>(player).set_bool(row.parameter, true);
    player->transform().set_position(row.position);
    player->transform().set_euler_angles(row.facing);
    button2->set_active(true);
    button1->set_active(false);
}

void FitnessMove::stop() {
    engine::component_on<engine::Animator>(player).set_bool(row.parameter, false);
    // Only the stop button changes here: button1 stays hidden until on_trigger_enter shows it.
    button2->set_active(false);
}

namespace {

template <std::size_t I>
void describe(engine::ClassBuilder<FitnessMove>& c) {
    c.field("button1", &FitnessMove::button1);
    c.field("button2", &FitnessMove::button2);
    c.field("player", &FitnessMove::player);
    c.op(rows[I].operation, &FitnessMove::move);
    c.op("stop", &FitnessMove::stop);
}

template <std::size_t I>
engine::Registration<FitnessMove> registration() {
    return {rows[I].class_name, &describe<I>, [] { return std::make_unique<FitnessMove>(rows[I]); }};
}

const auto boxing = registration<0>();
const auto running = registration<1>();
const auto walking = registration<2>();

}  // namespace
