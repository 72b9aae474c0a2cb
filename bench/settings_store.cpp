#include "engine/core/settings_store.h"
#include "engine/core/temporary_folder.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <stdlib.h>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

// The progress keys the game writes in every frame.
constexpr std::array<std::string_view, 22> frame_keys = {
    "ind1", "ind2", "ind3",  "ind4",  "mis1",  "mis2",  "mis3",  "mis4",  "mis5",    "mis6",  "mis7",
    "mis8", "mis9", "mis10", "mis11", "mis12", "mis13", "mis14", "mis15", "mission", "money", "gem",
};

// A store holding the game's keys and a level name, already on disk.
struct FrameStore {
    engine::TemporaryFolder folder{"quarnel-bench-settings"};
    engine::SettingsStore store{folder.path() / "settings.txt"};

    FrameStore() {
        for (std::size_t i = 0; i < frame_keys.size(); ++i) store.set_int(frame_keys[i], static_cast<int>(i));
        store.set_string("LevelName", "ToHome");
        store.flush();
        store.wait_for_writes();
    }
};

void BM_FlushUnchanged(benchmark::State& state) {
    FrameStore fixture;
    for (auto _ : state) fixture.store.flush();
    state.counters["snapshots"] = static_cast<double>(fixture.store.snapshots_handed());
}
BENCHMARK(BM_FlushUnchanged);

void BM_FrameOfUnchangedValues(benchmark::State& state) {
    FrameStore fixture;
    for (auto _ : state) {
        for (std::size_t i = 0; i < frame_keys.size(); ++i) fixture.store.set_int(frame_keys[i], static_cast<int>(i));
        fixture.store.flush();
    }
    state.counters["snapshots"] = static_cast<double>(fixture.store.snapshots_handed());
}
BENCHMARK(BM_FrameOfUnchangedValues);

void BM_OneChangeThenFlush(benchmark::State& state) {
    FrameStore fixture;
    int money = 0;
    for (auto _ : state) {
        fixture.store.set_int("money", ++money);
        fixture.store.flush();
    }
    fixture.store.wait_for_writes();
    state.counters["files_written"] = static_cast<double>(fixture.store.files_written());
}
BENCHMARK(BM_OneChangeThenFlush);

// A store near the largest file it reads (1 MiB): a frame that changes one
// value should cost what that change costs, not what the whole store does.
void BM_OneChangeInAFullStore(benchmark::State& state) {
    FrameStore fixture;
    constexpr int keys = 24000;  // about 1 MiB of lines with a text value each
    for (int i = 0; i < keys; ++i)
        fixture.store.set_string("filler" + std::to_string(i), "a value of about thirty bytes");
    fixture.store.flush();
    fixture.store.wait_for_writes();
    int money = 0;
    for (auto _ : state) {
        fixture.store.set_int("money", ++money);
        fixture.store.flush();
    }
    fixture.store.wait_for_writes();
    state.counters["entries"] = static_cast<double>(fixture.store.entries().size());
}
BENCHMARK(BM_OneChangeInAFullStore)->Unit(benchmark::kMicrosecond);

}  // namespace
