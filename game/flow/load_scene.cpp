/*
 * Waits for one particular object to enter, then runs the load step by name after a delay. The
 * class is registered twice, and the second name builds it with a fixed level.
 */
#include "game/flow/load_scene.h"

#include <memory>

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/flow/scene_names.h"
#include "game/services/ad.h"

void LoadScene::on_trigger_enter(engine::Collider& other) {
    // Compares identity, so other objects passing through the volume start nothing.
    if (&other.object() != player.get()) return;
    effect->set_active(true);
    schedule("load", delay_seconds);  // every entry schedules its own
}

void LoadScene::load() {
    Ad::ad->AdSecondary();
    world().scenes().load(level);
}

static const engine::Registration<LoadScene> load_scene("LoadScene", [](auto& c) {
    c.field("player", &LoadScene::player);
    c.field("level", &LoadScene::level);
    c.field("effect", &LoadScene::effect);
    c.op("load", &LoadScene::load);
});

static const engine::Registration<LoadScene> load_city(
    "LoadCity",
    [](auto& c) {
        // `level` is left out here, so scene data cannot replace the level given to the
        // constructor below.
        c.field("player", &LoadScene::player);
        c.field("effect", &LoadScene::effect);
        c.op("load", &LoadScene::load);
    },
    [] { return std::make_unique<LoadScene>(scene_names::to_city); });
