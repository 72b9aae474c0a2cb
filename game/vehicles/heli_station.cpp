/*
 * Shows a get-out button while the helicopter is in a station volume with the player aboard. bul
 * is read on each stay event, so boarding inside the volume also brings the button up.
 */
#include "game/vehicles/heli_station.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/physics/collider.h"
#include "game/vehicles/heli.h"

void HeliStation::on_trigger_stay(engine::Collider& other) {
    if (other.object().compare_tag("Heli_station") &&
        engine::required_component<Heli>(object(), "the Heli beside it").bul)
        GetOutButton->set_active(true);
}

void HeliStation::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Heli_station")) GetOutButton->set_active(false);
}

static const engine::Registration<HeliStation> registration("HeliStation", [](auto& c) {
    c.field("GetOutButton", &HeliStation::GetOutButton);
});
