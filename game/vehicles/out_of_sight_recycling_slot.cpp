/*
 * Keeps one clone of myRoot in ob and polls the player's distance each frame to destroy or replace
 * it. The two tests hand over through ind: removal sets it to 1, and only then can the return test
 * clone and reset it to 0.
 */
#include "game/vehicles/out_of_sight_recycling_slot.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/render/renderer.h"

void OutOfSightRecyclingSlot::on_start() {
    ob = world().clone(*myRoot, transform().position(), engine::Quat::identity());
}

void OutOfSightRecyclingSlot::on_frame() {
    const engine::TrafficManager& traffic = *engine::TrafficManager::instance;
    if (!traffic.player) return;
    const engine::Vec3 player = traffic.player_position();
    if (engine::distance(myRoot->transform().position(), player) > clearDistance && !myBody->is_visible()) {
        // While the player stays away this branch runs again each frame, so ob may already be
        // empty.
        if (engine::SceneObject* live = ob.try_get()) world().destroy(*live);
        ind = 1;
    }
    // Measured from the slot itself, not from myRoot as above.
    if (engine::distance(transform().position(), player) < clearDistance && !myBody->is_visible() && ind == 1) {
        ob = world().clone(*myRoot, myRoot->transform().position(), engine::Quat::identity());
        ind = 0;
    }
}

static const engine::Registration<OutOfSightRecyclingSlot> registration("Destry2", [](auto& c) {
    c.field("myRoot", &OutOfSightRecyclingSlot::myRoot);
    c.field("myBody", &OutOfSightRecyclingSlot::myBody);
    c.field("ind", &OutOfSightRecyclingSlot::ind);
});
