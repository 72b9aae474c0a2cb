// The somersault: its button switches the animator bool "Salto" on, and a
// routine started by that press switches it off 3 seconds later. Presses do
// not wait for each other: each starts its own routine. The button stays
// shown while the player is in the volume.
#pragma once

#include "engine/core/routine.h"
#include "game/activities/fitness_offer.h"

class FitnessSalto : public FitnessOffer {
public:
    void on_start() override;

    void Salto();

private:
    engine::Routine Stop();
};
