// The renderer on the game's own City, drawn from the views a player sees (the
// start, down a main street, across the square, from the helicopter) with its
// HUD, each frame drawn into an offscreen 1280x720 frame and waited for; and
// beside each view its floor: the triangles that view drew, in one vertex
// buffer, drawn in one call by a program that only places them and writes one
// colour, with the same depth test and face culling. A frame that does only
// what it must costs a small multiple of its floor. Needs a display (run under
// Xvfb); with Mesa's software rasteriser set LP_NUM_THREADS. With
// QUARNEL_VIEW_SHOTS set to a folder, each view's last frame is saved there.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "app/render/frame_target.h"
#include "app/render/gl_program.h"
#include "app/render/shader_source.h"
#include "app/render/ui_renderer.h"
#include "app/render/world_renderer.h"
#include "app/window/sdl_window.h"
#include "bench/city_world.h"
#include "bench/support/process_cpu.h"
#include "engine/platform/png.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace {

constexpr int width = 1280, height = 720;

// Where the camera stands and what it looks at. The start view is the
// camera as the game placed it; the helicopter's is above and behind it.
struct View {
    const char* name;
    engine::Vec3 eye, target;
};

const View views[] = {
    {"start", {}, {}},
    {"main_street", {450, 24, 110}, {450, 21, 300}},
    {"square", {404, 26, 95}, {404, 20, 200}},
    {"helicopter", {0, 45, -50}, {0, 0, 30}},  // from the helicopter's place
};

// One window, one loaded City and one renderer for every case, so the driver
// compiles its programs once and the views are drawn as one game would.
struct Bench {
    std::optional<quarnel::window::SdlWindow> window;
    std::optional<city_bench::City> city;
    std::optional<quarnel::render::WorldRenderer> world_renderer;
    std::optional<quarnel::render::UiRenderer> ui_renderer;
    quarnel::render::FrameTarget target;
    engine::Vec3 start_eye;
    engine::Quat start_rotation;
    std::string error;

    Bench() {
        if (!std::getenv("DISPLAY")) {
            error = "no display: run under xvfb-run";
            return;
        }
        try {
            window.emplace("bench", width, height);
        } catch (const std::exception& e) {
            error = e.what();
            return;
        }
        city.emplace(1);
        city->world.service<engine::Screen>().set_resolution(width, height, false);
        city->world.run_frames(city_bench::settle_frames, city_bench::frame_seconds);
        world_renderer.emplace();
        ui_renderer.emplace();
        const engine::Transform& eye = camera().transform();
        start_eye = eye.position();
        start_rotation = eye.rotation();
    }

    engine::Camera& camera() { return *engine::Camera::main(city->world); }

    void look(const View& view) {
        engine::Transform& eye = camera().transform();
        if (view.eye == engine::Vec3{} && view.target == engine::Vec3{}) {
            eye.set_position(start_eye);
            eye.set_rotation(start_rotation);
            return;
        }
        engine::Vec3 base{};
        if (std::string_view(view.name) == "helicopter") base = city->world.find("Helicopter")->transform().position();
        eye.set_position(base + view.eye);
        eye.look_at(base + view.target);
    }

    void draw_frame() {
        target.bind(width, height);
        world_renderer->draw(city->world, width, height);
        ui_renderer->draw(city->world, width, height);
        ui_renderer->finish();
        glFinish();  // the frame is done only when the driver has drawn it
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

// The triangles of what the last frame's view drew, in world space.
std::vector<float> view_triangles(const quarnel::render::FrameGatherer& frame) {
    std::vector<float> out;
    std::vector<std::vector<quarnel::render::MeshVertex>> meshes;
    for (quarnel::render::Mesh mesh : quarnel::render::all_meshes) meshes.push_back(quarnel::render::shape_mesh(mesh));
    frame.view().for_each_batch([&](const quarnel::render::BatchKey& key, const auto& instances) {
        for (const quarnel::render::Instance& instance : instances) {
            const auto& m = instance.placement;
            for (const quarnel::render::MeshVertex& v : meshes[static_cast<std::size_t>(key.mesh)]) {
                const engine::Vec3 p = v.position;
                for (int row = 0; row < 3; ++row)
                    out.push_back(m[row] * p.x + m[4 + row] * p.y + m[8 + row] * p.z + m[12 + row]);
            }
        }
    });
    return out;
}

const char* const floor_vertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 view_projection;
void main() { gl_Position = view_projection * vec4(position, 1.0); }
)";
const char* const floor_fragment = R"(
out vec4 colour;
void main() { colour = vec4(0.5, 0.5, 0.5, 1.0); }
)";

void BM_CityView(benchmark::State& state) {
    Bench& b = bench();
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    const View& view = views[state.range(0)];
    state.SetLabel(view.name);
    b.look(view);
    for (int warm_up = 0; warm_up < 3; ++warm_up) b.draw_frame();
    const double cpu_before = process_cpu_seconds();
    for (auto _ : state) b.draw_frame();
    state.counters["all_threads_cpu_ms"] =
        1e3 * (process_cpu_seconds() - cpu_before) / static_cast<double>(state.iterations());
    const quarnel::render::FrameGatherer& frame = b.world_renderer->last_frame();
    state.counters["triangles"] = static_cast<double>(view_triangles(frame).size() / 9);
    state.counters["drawn"] = static_cast<double>(frame.stats().drawn);
    state.counters["shadow_casters"] = static_cast<double>(frame.stats().shadow_casters);
    state.counters["draw_calls"] = static_cast<double>(frame.view().batch_count() + frame.shadow().batch_count());
    if (const char* folder = std::getenv("QUARNEL_VIEW_SHOTS")) {
        const std::vector<std::uint8_t> png = engine::encode_png(b.target.read());
        std::ofstream(std::filesystem::path(folder) / (std::string(view.name) + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
}

void BM_CityViewFloor(benchmark::State& state) {
    Bench& b = bench();
    if (!b.error.empty()) return state.SkipWithError(b.error.c_str());
    const View& view = views[state.range(0)];
    state.SetLabel(view.name);
    b.look(view);
    b.draw_frame();
    const std::vector<float> triangles = view_triangles(b.world_renderer->last_frame());
    const quarnel::render::Mat4 view_projection = quarnel::render::camera_matrix(b.camera());

    quarnel::render::GlProgram program(quarnel::render::shader_source(floor_vertex).c_str(),
                                       quarnel::render::shader_source(floor_fragment).c_str());
    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(float)), triangles.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    const auto vertices = static_cast<GLsizei>(triangles.size() / 3);
    auto draw = [&] {
        b.target.bind(width, height);
        glViewport(0, 0, width, height);
        glClearColor(0.6f, 0.7f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_CULL_FACE);
        program.use();
        glUniformMatrix4fv(program.uniform("view_projection"), 1, GL_FALSE, view_projection.m.data());
        glBindVertexArray(array);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        glFinish();
    };
    for (int warm_up = 0; warm_up < 3; ++warm_up) draw();
    const double cpu_before = process_cpu_seconds();
    for (auto _ : state) draw();
    state.counters["all_threads_cpu_ms"] =
        1e3 * (process_cpu_seconds() - cpu_before) / static_cast<double>(state.iterations());
    state.counters["triangles"] = vertices / 3;
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &array);
}

void view_args(benchmark::internal::Benchmark* b) {
    for (int v = 0; v < static_cast<int>(std::size(views)); ++v) b->Arg(v);
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_CityView)->Apply(view_args);
BENCHMARK(BM_CityViewFloor)->Apply(view_args);

}  // namespace
