// The renderer on a city of a few thousand renderers (bench/render_city.h):
// the CPU side alone (gathering, culling, posing, sorting and packing the
// instances: all the frame's work outside the GL driver),
// and whole frames drawn by the GL driver into an offscreen 1280x720 frame,
// each waited for, with no pacing, at render scales of 100, 75 and 50 %. The
// GL benchmark needs a display (run it under Xvfb); with Mesa's software
// rasteriser set LP_NUM_THREADS.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "app/render/frame_gatherer.h"
#include "app/render/frame_target.h"
#include "app/render/world_renderer.h"
#include "app/window/sdl_window.h"
#include "bench/render_city.h"
#include "bench/support/process_cpu.h"
#include "engine/platform/screen.h"

namespace {

constexpr int width = 1280, height = 720;

struct City {
    engine::World world;
    int renderers = 0;

    City() {
        world.service<engine::Screen>().set_resolution(width, height, false);
        renderers = render_bench::build_city(world);
        world.step(0.02f);
    }
};

void report(benchmark::State& state, const City& city, const quarnel::render::FrameGatherer& frame) {
    state.counters["renderers"] = city.renderers;
    state.counters["drawn"] = static_cast<double>(frame.stats().drawn);
    state.counters["shadow_casters"] = static_cast<double>(frame.stats().shadow_casters);
    state.counters["instances"] = static_cast<double>(frame.view().instance_count() + frame.shadow().instance_count());
    state.counters["draw_calls"] = static_cast<double>(frame.view().batch_count() + frame.shadow().batch_count());
}

void BM_GatherAndPackCity(benchmark::State& state) {
    City city;
    const engine::Camera& camera = *engine::Camera::main(city.world);
    const engine::Transform& eye = camera.transform();
    const quarnel::render::Mat4 view = quarnel::render::camera_matrix(camera);
    const auto shadow =
        quarnel::render::fit_shadow(eye.position(), eye.forward(), engine::Vec3{-0.45f, 0.8f, -0.4f}.normalized(), {});
    quarnel::render::FrameGatherer frame;
    std::vector<quarnel::render::Instance> upload;
    std::vector<quarnel::render::BatchRun> runs;
    for (auto _ : state) {
        frame.gather(city.world,
                     {view, eye.position(), height / (2 * std::tan(camera.field_of_view * 0.5f * engine::deg_to_rad))},
                     shadow.view_projection);
        frame.sort_view(eye.position());
        upload.clear();
        runs.clear();
        frame.view().pack(upload, runs);
        frame.shadow().pack(upload, runs);
        benchmark::DoNotOptimize(upload.data());
    }
    report(state, city, frame);
}
BENCHMARK(BM_GatherAndPackCity)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// `antialiasing` as WorldRenderer::set_antialiasing takes it.
void draw_city_frames(benchmark::State& state, float render_scale, int antialiasing) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    std::optional<quarnel::window::SdlWindow> window;
    try {
        window.emplace("bench", width, height);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    City city;
    quarnel::render::FrameTarget target;
    quarnel::render::WorldRenderer renderer;
    renderer.set_render_scale(render_scale);
    renderer.set_antialiasing(antialiasing);
    // The driver builds its shader variants at a program's first draws.
    for (int warm_up = 0; warm_up < 5; ++warm_up) {
        target.bind(width, height);
        renderer.draw(city.world, width, height);
        glFinish();
    }
    const double cpu_before = process_cpu_seconds();
    for (auto _ : state) {
        target.bind(width, height);
        renderer.draw(city.world, width, height);
        glFinish();  // the frame is done only when the driver has drawn it
    }
    // The driver's threads' time too: on a busy machine the wall time
    // waits for cores, the work done stays.
    state.counters["all_threads_cpu_ms"] =
        1e3 * (process_cpu_seconds() - cpu_before) / static_cast<double>(state.iterations());
    report(state, city, renderer.last_frame());
}

void BM_DrawCityFrame(benchmark::State& state) { draw_city_frames(state, static_cast<float>(state.range(0)) / 100, 0); }
BENCHMARK(BM_DrawCityFrame)
    ->Arg(100)
    ->Arg(75)
    ->Arg(50)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The whole view multisampled, that many samples a pixel, and resolved.
void BM_DrawCityFrameMultisampled(benchmark::State& state) {
    draw_city_frames(state, 1, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DrawCityFrameMultisampled)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// One sample a pixel, its edges smoothed by a pass over the screen after.
void BM_DrawCityFrameEdgeSmoothed(benchmark::State& state) { draw_city_frames(state, 1, 1); }
BENCHMARK(BM_DrawCityFrameEdgeSmoothed)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
