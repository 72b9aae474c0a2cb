/*
 * Starts a coroutine that waits one second and then requests levelName asynchronously, so the
 * start callback itself returns without waiting for either.
 */
#include "game/flow/background_scene_loader.h"

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

void BackgroundSceneLoader::on_start() { start_routine(load_next()); }

engine::Routine BackgroundSceneLoader::load_next() {
    co_await engine::wait_seconds(1);
    world().scenes().load_async(levelName);
}

static const engine::Registration<BackgroundSceneLoader> registration("scene2", [](auto& c) {
    c.field("levelName", &BackgroundSceneLoader::levelName);
});
