/*
 * Hides GetIn at start, then sets it outright on each enter or exit event of a "HandleTrigger2"
 * collider; no count of the colliders inside is kept.
 */
#include "game/vehicles/in_out_ship.h"

#include "engine/core/registration.h"
#include "engine/physics/collider.h"

void InOutShip::on_start() { GetIn->set_active(false); }

void InOutShip::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("HandleTrigger2")) GetIn->set_active(true);
}

void InOutShip::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("HandleTrigger2")) GetIn->set_active(false);
}

static const engine::Registration<InOutShip> registration("InOutShip", [](auto& c) {
    c.field("GetIn", &InOutShip::GetIn);
});
