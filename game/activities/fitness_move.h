// The fitness moves that run until stopped, one class under three scene
// names: boxing "FitnessBox", running "FitnessRun" and walking "FitnessWalk".
// The move button puts the player at the move's fixed spot and facing and
// switches the move's animator bool on; the stop button switches it off. The
// move button shows again only when the player next enters the volume.
#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/activities/fitness_offer.h"

struct FitnessMoveRow {
    const char* class_name;
    const char* operation;  // the move button's
    const char* parameter;  // the player's animator bool
    engine::Vec3 position;  // world
    engine::Vec3 facing;    // Euler degrees
};

class FitnessMove : public FitnessOffer {
public:
    explicit FitnessMove(const FitnessMoveRow& row) : row(row) {}

    engine::Ref<engine::SceneObject> button2;  // the stop button

    void on_start() override;

    void move();
    void stop();

private:
    const FitnessMoveRow& row;
};
