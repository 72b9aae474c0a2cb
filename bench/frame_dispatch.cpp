// The cost of a frame: per enabled behaviour with a trivial every-frame hook,
// and of a world with nothing to do.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/core/world.h"

namespace {

struct Tick : engine::Behaviour {
    std::uint64_t frames = 0;
    void on_frame() override { ++frames; }
};

void BM_FrameDispatch(benchmark::State& state) {
    const auto count = state.range(0);
    engine::World world;
    for (std::int64_t i = 0; i < count; ++i) world.create_object("Tick").add_component<Tick>();
    world.step(0.02f);  // start them, and let the unused passes drop them
    for (auto _ : state) world.step(0.02f);
    // Read as: nanoseconds of frame per behaviour.
    state.counters["per_behaviour"] = benchmark::Counter(static_cast<double>(count) * state.iterations(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameDispatch)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    engine::World world;
    for (auto _ : state) world.step(0.02f);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace
