/*
 * Copies a flag from scene data or scripts into the GameServices service, where authenticate reads
 * it.
 */
#include "engine/sdk/game_services_settings.h"

#include "engine/core/registration.h"
#include "engine/sdk/game_services.h"

namespace engine {

void GameServicesSettings::set_sign_in(bool succeeds) {
    sign_in_succeeds = succeeds;
    apply();
}

// Affects later sign-in attempts only; a player who is already signed in stays so.
void GameServicesSettings::apply() { world().service<GameServices>().set_sign_in_succeeds(sign_in_succeeds); }

static const Registration<GameServicesSettings> registration("GameServicesSettings", [](auto& c) {
    c.field("sign_in_succeeds", &GameServicesSettings::sign_in_succeeds);
    c.op("set_sign_in", &GameServicesSettings::set_sign_in);
    c.op("apply", &GameServicesSettings::apply);
});

}  // namespace engine
