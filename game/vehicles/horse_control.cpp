/*
 * Hides the button at the start, then switches it on and off as a collider tagged Player enters
 * and leaves; a single exit hides it, however many entries came before.
 */
#include "game/vehicles/horse_control.h"

#include "engine/core/registration.h"
#include "engine/physics/collider.h"

void HorseControl::on_start() { sit->set_active(false); }

void HorseControl::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Player")) sit->set_active(true);
}

void HorseControl::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Player")) sit->set_active(false);
}

static const engine::Registration<HorseControl> registration("HorseControl", [](auto& c) {
    c.field("sit", &HorseControl::sit);
});
