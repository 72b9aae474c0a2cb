#include "game/flow/additive_load.h"

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

void AdditiveLoad::on_start() { loaded = false; }

void AdditiveLoad::on_trigger_enter(engine::Collider&) {
    if (loaded) return;
    loaded = true;
    loading = world().scenes().load_async(OpenScene, engine::LoadMode::additive);
}

void AdditiveLoad::on_trigger_exit(engine::Collider&) {
    loaded = false;
    scenesToUnload.push_back(OpenScene);
}

void AdditiveLoad::on_frame() {
    if (scenesToUnload.empty()) return;
    // A scene still on its way in is dropped once it has arrived; a name with
    // no scene loaded (a second leaver, a failed load) has nothing to drop.
    if (loading && !loading->done()) return;
    engine::SceneManager& scenes = world().scenes();
    for (const std::string& name : scenesToUnload)
        if (scenes.find(name)) scenes.unload_async(name);
    scenesToUnload.clear();
}

static const engine::Registration<AdditiveLoad> registration("AdditiveLoad", [](auto& c) {
    c.field("OpenScene", &AdditiveLoad::OpenScene);
});
