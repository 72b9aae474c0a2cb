// One physics step over a city of static boxes with a number of trigger bodies
// moving through it. The cost should follow the moving bodies, not the count
// of static colliders.
#include <benchmark/benchmark.h>

#include "bench/physics_city.h"

namespace {

void BM_PhysicsStep(benchmark::State& state) {
    physics_bench::City city(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) city.step();
    state.counters["statics"] = static_cast<double>(city.physics.static_count());
}
BENCHMARK(BM_PhysicsStep)
    ->Args({1000, 100})
    ->Args({10000, 100})
    ->Args({10000, 10})
    ->Args({10000, 400})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A ray across the city, as the camera's line of sight and the call probes cast.
void BM_RayCast(benchmark::State& state) {
    physics_bench::City city(static_cast<int>(state.range(0)), 100);
    float length = static_cast<float>(state.range(1));
    int i = 0;
    for (auto _ : state) {
        float x = static_cast<float>(i++ % 100) * city.layout.side / 100 + 1;
        benchmark::DoNotOptimize(city.physics.ray_cast({x, 1.5f, -1}, {0.1f, 0, 1}, length));
    }
}
BENCHMARK(BM_RayCast)
    ->Args({10000, 10})
    ->Args({10000, 1000})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
