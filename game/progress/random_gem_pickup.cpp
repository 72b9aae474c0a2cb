/*
 * Moves a gem to a random x and z when it starts, keeping its height, then pays one gem into Save
 * and removes itself when the player touches it.
 */
#include "game/progress/random_gem_pickup.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/progress/balance.h"
#include "game/progress/save.h"

void RandomGemPickup::on_start() {
    engine::Random& random = world().random();
    const float x = random.range(x1, x2);
    const float z = random.range(z1, z2);
    transform().set_position({x, transform().position().y, z});
}

void RandomGemPickup::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Target")) return;
    // Without a Save the gem is still used up, unpaid. plus_gem only plays the effects, so the
    // balance is changed separately.
    if (Save* save = Save::save.try_get()) {
        add_to_balance(save->gem, 1);
        save->plus_gem();
    }
    world().destroy(object());
}

static const engine::Registration<RandomGemPickup> registration("Gempos", [](auto& c) {
    c.field("x1", &RandomGemPickup::x1);
    c.field("x2", &RandomGemPickup::x2);
    c.field("z1", &RandomGemPickup::z1);
    c.field("z2", &RandomGemPickup::z2);
});
