// Loading the city from its scene file: the frame in which the load
// completes, every object built, woken and started.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/city_world.h"

namespace {

void BM_CityLoad(benchmark::State& state) {
    city_bench::DataFolder data;
    for (auto _ : state) {
        engine::World world({QUARNEL_CONTENT_DIR, data.path(), 1});
        const auto start = std::chrono::steady_clock::now();
        world.scenes().load(city_bench::scene_name);
        world.step(city_bench::frame_seconds);
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
    }
}
BENCHMARK(BM_CityLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
