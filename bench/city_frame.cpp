// One frame of the city with everything in it, and of larger cities made by
// copying its traffic recycling slots, trigger volumes and streets: the cost
// should follow the count of what was copied. `allocations` counts the heap
// allocations of a frame once the city has settled; it should be 0.
// `cars_driving` and `walkers` count the traffic moving, on average over 100
// looks in the 20 s after the timed frames (cars stand at red lights).
// BM_CityFrameDense puts the copies close together (city_world.h), so that
// all their traffic moves at once: `us_per_mover` should stay flat.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/city_world.h"
#include "bench/support/counting_allocator.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/traffic/pedestrian.h"

namespace {

void city_frame(benchmark::State& state, bool dense) {
    city_bench::City city(static_cast<int>(state.range(0)), dense);
    const std::uint64_t allocations_before = bench_allocations::count;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) city.world.step(city_bench::frame_seconds);
    const std::chrono::duration<double, std::nano> elapsed = std::chrono::steady_clock::now() - start;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocations"] = static_cast<double>(bench_allocations::count - allocations_before) / frames;
    // The share of a 60 Hz frame, in percent.
    state.counters["budget_pct"] = 100 * elapsed.count() / frames / city_bench::frame_budget_ns;
    state.counters["copied_objects"] = static_cast<double>(city.multiplied_per_copy * state.range(0));
    state.counters["frame_hooks"] = static_cast<double>(city.world.live_count(engine::pass_frame));
    state.counters["log_lines"] = static_cast<double>(city.world.log().lines().size());
    // What the frames drove and walked: traffic cars moving along the streets, walkers on the sidewalks.
    // A look every tenth frame: each walks the whole world.
    constexpr int samples = 100, frames_apart = 10;
    double driving = 0, walking = 0;
    for (int sample = 0; sample < samples; ++sample) {
        city.world.run_frames(frames_apart, city_bench::frame_seconds);
        for (const auto* car : city.world.find_components<engine::AiVehicle>())
            driving += car->status == engine::VehicleStatus::traffic && car->street_speed() > 0;
        for (const auto* walker : city.world.find_components<engine::Pedestrian>())
            walking += walker->active_and_enabled();
    }
    state.counters["cars_driving"] = driving / samples;
    state.counters["walkers"] = walking / samples;
    state.counters["us_per_mover"] = elapsed.count() / 1e3 / frames / ((driving + walking) / samples);
}

void BM_CityFrame(benchmark::State& state) { city_frame(state, false); }
void BM_CityFrameDense(benchmark::State& state) { city_frame(state, true); }
BENCHMARK(BM_CityFrame)->Apply(city_bench::copies);
BENCHMARK(BM_CityFrameDense)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
