/*
 * Polls the distance from `qd` to the traffic manager's player once per frame; `bb` is the latch
 * that ends the work after one clone, and scene data can preset both flags through the registered
 * fields.
 */
#include "game/missions/one_shot_spawner.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_manager.h"

void OneShotSpawner::on_frame() {
    engine::SceneObject* player = engine::TrafficManager::instance->player.try_get();
    if (!player || !aa) return;
    const engine::Vec3 spawn_point = qd->transform().position();
    const float distance = engine::distance(spawn_point, player->transform().position());
    // Exactly 20 units does not fire, and the negated form also returns on a NaN distance.
    if (!(distance < trigger_distance) || !bb) return;
    log().info("aaaaaaaaaaa");
    world().clone(*myRoot, spawn_point, engine::Quat::identity());
    bb = false;
}

static const engine::Registration<OneShotSpawner> registration("inter", [](auto& c) {
    c.field("myRoot", &OneShotSpawner::myRoot);
    c.field("aa", &OneShotSpawner::aa);
    c.field("bb", &OneShotSpawner::bb);
    c.field("qd", &OneShotSpawner::qd);
});
