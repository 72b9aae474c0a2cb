/*
 * Runs a single-exercise station whose table row names its scene fields and sets its animator
 * value. Starting and stopping each pair the GymStation step with an equipment swap and the paying
 * switch. The row is fixed when the factory builds the object and is read again at each swap.
 */
#include "game/activities/weight_station.h"

#include <memory>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "game/services/ad.h"

namespace {

// The second held name is null for "fit1", which has one piece to hold. Stations refer to these
// rows for their whole life, so the table must be static.
constexpr WeightStationRow rows[] = {
    {"fit1", 1, "shtanga_stat", {"shtanga_mob", nullptr}, true},
    {"fit2", 2, "gantel_stat", {"gantel_mob1", "gantel_mob2"}, false},
};

}  // namespace

void WeightStation::on_start() {
    prepare();
    if (row.loads_banner) Ad::ad->LoadBanner();
}

void WeightStation::Start_fit() {
    begin_exercise(row.fit);
    hold_equipment(true);
    set_paying(true);
}

void WeightStation::Stop_fit() {
    end_exercise();
    hold_equipment(false);
    set_paying(false);
}

void WeightStation::hold_equipment(bool in_hands) {
    resting->set_active(!in_hands);
    held_first->set_active(in_hands);
    // held_second is registered only when the row names it, so this test must match the one in
    // describe; without it "fit1" would use a reference that scene data cannot fill.
    if (row.held_fields[1]) held_second->set_active(in_hands);
}

namespace {

template <std::size_t I>
void describe(engine::ClassBuilder<WeightStation>& c) {
    const WeightStationRow& row = rows[I];
    c.field("player", &WeightStation::player);
    c.field("start_button", &WeightStation::start_button);
    c.field("stop_button", &WeightStation::stop_button);
    c.field(row.resting_field, &WeightStation::resting);
    c.field(row.held_fields[0], &WeightStation::held_first);
    if (row.held_fields[1]) c.field(row.held_fields[1], &WeightStation::held_second);
    c.field("jump_button", &WeightStation::jump_button);
    c.field("gem_plus", &WeightStation::gem_plus);
    c.op("Start_fit", &WeightStation::Start_fit);
    c.op("Stop_fit", &WeightStation::Stop_fit);
}

template <std::size_t I>
engine::Registration<WeightStation> registration() {
    return {rows[I].class_name, &describe<I>, [] { return std::make_unique<WeightStation>(rows[I]); }};
}

const auto barbell = registration<0>();
const auto dumbbells = registration<1>();

}  // namespace
