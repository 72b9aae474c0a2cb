// Save's per-frame pass: all 22 keys written, the counters formatted, the
// store flushed, in every frame.
#include <benchmark/benchmark.h>

#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "game/progress/save.h"

namespace {

struct Hud {
    engine::World world;
    Save* save = nullptr;

    Hud() {
        engine::SceneObject& holder = world.create_object("Progress");
        holder.set_active(false);
        save = &holder.add_component<Save>();
        save->money_text = world.create_object("MoneyText").add_component<engine::Text>();
        save->gem_text = world.create_object("GemText").add_component<engine::Text>();
        save->mission_text = world.create_object("MissionText").add_component<engine::Text>();
        save->no_reward_panel = world.create_object("Panel");
        save->mission_image = world.create_object("Marker");
        holder.set_active(true);
        save->money = 1234567;
        world.step(0.02f);
    }
};

void BM_SavePassUnchanged(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) hud.save->on_frame();
}
BENCHMARK(BM_SavePassUnchanged);

// Money changing in every frame: each pass hands the writer a snapshot.
void BM_SavePassMoneyChanging(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        hud.save->money += 1;
        hud.save->on_frame();
    }
    state.counters["snapshots"] = static_cast<double>(hud.world.settings().snapshots_handed());
}
BENCHMARK(BM_SavePassMoneyChanging);

}  // namespace
