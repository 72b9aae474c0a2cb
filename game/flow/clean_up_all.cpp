/*
 * Looks the furnishing displays up afresh at each call, so there is no list to keep current, and
 * has each one clean up.
 */
#include "game/flow/clean_up_all.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/furnishing_display.h"

void CleanUpAll::CleanupScene() {
    for (engine::FurnishingDisplay* display : world().find_components<engine::FurnishingDisplay>()) display->clean_up();
}

static const engine::Registration<CleanUpAll> registration("CleanUpAll", [](auto& c) {
    c.op("CleanupScene", &CleanUpAll::CleanupScene);
});
