// The floor under a City frame: a loop that touches, once each, what a frame
// must visit (every live hook entry, moving collider and UI rectangle) and
// does nothing else. A frame that does only what it must costs a small
// multiple of it; compare with bench_city_frame at the same copy count.
#include <benchmark/benchmark.h>

#include "bench/city_world.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"

namespace {

struct Visited {
    std::vector<engine::Behaviour*> hooks;
    std::vector<engine::Collider*> moving_colliders;
    std::vector<engine::Behaviour*> rectangles;  // layouts and canvases
};

void collect(engine::SceneObject& o, Visited& out) {
    if (!o.active_in_hierarchy()) return;
    for (const auto& c : o.components()) {
        if (!c->active_and_enabled()) continue;
        if (auto* collider = dynamic_cast<engine::Collider*>(c.get()); collider && collider->attached_rigidbody())
            out.moving_colliders.push_back(collider);
        if (dynamic_cast<engine::RectLayout*>(c.get()) || dynamic_cast<engine::Canvas*>(c.get()))
            out.rectangles.push_back(c.get());
    }
    for (const auto& child : o.children()) collect(*child, out);
}

Visited visited(engine::World& world) {
    Visited out;
    for (int pass = 0; pass < engine::pass_count; ++pass)
        for (engine::Behaviour* b : world.live_hooks(static_cast<engine::HookPass>(pass))) out.hooks.push_back(b);
    for (engine::Scene* scene : world.loaded_scenes())
        for (engine::SceneObject* root : engine::scene_roots(*scene)) collect(*root, out);
    return out;
}

void BM_CityFloor(benchmark::State& state) {
    city_bench::City city(static_cast<int>(state.range(0)));
    const Visited v = visited(city.world);
    for (auto _ : state) {
        float sum = 0;
        for (engine::Behaviour* b : v.hooks) sum += static_cast<float>(b->enabled() + b->object().layer());
        for (engine::Collider* c : v.moving_colliders) sum += c->transform().local_position().x;
        for (engine::Behaviour* r : v.rectangles) sum += r->transform().local_position().y;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["hook_entries"] = static_cast<double>(v.hooks.size());
    state.counters["moving_colliders"] = static_cast<double>(v.moving_colliders.size());
    state.counters["ui_rectangles"] = static_cast<double>(v.rectangles.size());
}
BENCHMARK(BM_CityFloor)->Apply(city_bench::copies);

}  // namespace
