// Loading and unloading a scene of N plain root objects (10k, 40k, 160k): the
// frame in which the load completes, and the immediate unload. Both should
// grow linearly with N, so the time per object stays flat across the sizes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "bench/city_world.h"

namespace {

constexpr const char* big_scene = "Big";

// A content folder holding one scene of `objects` roots, each with a child.
class BigContent {
public:
    explicit BigContent(int objects) {
        std::filesystem::create_directories(folder_.path() / "scenes");
        std::ofstream out(folder_.path() / "scenes" / (std::string(big_scene) + ".json"));
        out << "{\"objects\": [";
        for (int i = 0; i < objects; ++i)
            out << (i ? "," : "") << "{\"name\": \"Block" << i << "\", \"position\": [" << i
                << ", 0, 0], \"children\": [{\"name\": \"Roof\"}]}";
        out << "]}";
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    city_bench::DataFolder folder_;
};

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void report_per_object(benchmark::State& state) {
    state.counters["objects"] = static_cast<double>(state.range(0));
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LoadScene(benchmark::State& state) {
    BigContent content(static_cast<int>(state.range(0)));
    city_bench::DataFolder data;
    for (auto _ : state) {
        engine::World world({content.path(), data.path(), 1});
        const auto start = Clock::now();
        world.scenes().load(big_scene);
        world.step(city_bench::frame_seconds);
        state.SetIterationTime(seconds_since(start));
    }
    report_per_object(state);
}

void BM_UnloadScene(benchmark::State& state) {
    BigContent content(static_cast<int>(state.range(0)));
    city_bench::DataFolder data;
    for (auto _ : state) {
        engine::World world({content.path(), data.path(), 1});
        world.scenes().load(big_scene);
        world.step(city_bench::frame_seconds);
        const auto start = Clock::now();
        world.scenes().unload_now(big_scene);
        world.step(city_bench::frame_seconds);  // the unloaded objects are freed at the end of it
        state.SetIterationTime(seconds_since(start));
    }
    report_per_object(state);
}

void scene_sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(40000)->Arg(160000);
    b->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_LoadScene)->Apply(scene_sizes);
BENCHMARK(BM_UnloadScene)->Apply(scene_sizes);

}  // namespace
