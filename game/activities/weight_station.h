// The free-weight stations, one class under two scene names: the barbell
// station "fit1" and the dumbbell station "fit2". Starting swaps the
// equipment at rest for the equipment in the player's hands; stopping swaps
// it back. Only the barbell station asks for the banner.
#pragma once

#include <array>

#include "engine/core/ref.h"
#include "game/activities/gym_station.h"

struct WeightStationRow {
    const char* class_name;
    int fit;                                 // the value of "fit" while exercising
    const char* resting_field;               // the equipment at rest
    std::array<const char*, 2> held_fields;  // the equipment in the hands; the second may be null
    bool loads_banner;
};

class WeightStation : public GymStation {
public:
    explicit WeightStation(const WeightStationRow& row) : row(row) {}

    engine::Ref<engine::SceneObject> start_button;
    engine::Ref<engine::SceneObject> resting;
    engine::Ref<engine::SceneObject> held_first;
    engine::Ref<engine::SceneObject> held_second;

    void on_start() override;

    void Start_fit();
    void Stop_fit();

private:
    engine::SceneObject& start_control() const override { return *start_button; }
    void hold_equipment(bool in_hands);

    const WeightStationRow& row;
};
