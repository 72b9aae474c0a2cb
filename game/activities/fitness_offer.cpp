/*
 * Drives button1 from trigger events, testing the tag on entry but not on exit.
 */
#include "game/activities/fitness_offer.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

void FitnessOffer::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Player")) button1->set_active(true);
}

void FitnessOffer::on_trigger_exit(engine::Collider&) { button1->set_active(false); }
