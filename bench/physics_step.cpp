// One physics step over a city of static boxes with a number of trigger bodies
// moving through it. The cost should follow the moving bodies, not the count
// of static colliders.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine;

struct City {
    World world;
    Physics& physics = world.service<Physics>();
    std::vector<Rigidbody*> movers;
    float side = 0;

    // Static 2-unit boxes every 4 units on a square, and trigger spheres
    // crossing it in all directions at walking to driving speeds.
    City(int statics, int moving) {
        int per_row = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(statics))));
        side = per_row * 4.0f;
        for (int i = 0; i < statics; ++i) {
            SceneObject& o = world.create_object("Block");
            o.transform().set_position({(i % per_row) * 4.0f, 1, (i / per_row) * 4.0f});
            o.add_component<BoxCollider>().size = {2, 2, 2};
        }
        for (int i = 0; i < moving; ++i) {
            SceneObject& o = world.create_object("Walker");
            float t = static_cast<float>(i) / static_cast<float>(moving);
            o.transform().set_position({side * t, 1, side * std::fmod(t * 7.3f, 1.0f)});
            auto& s = o.add_component<SphereCollider>();
            s.radius = 0.5f;
            s.is_trigger = true;
            auto& b = o.add_component<Rigidbody>();
            b.use_gravity = false;
            float angle = t * 6.2832f * 13;
            b.velocity = Vec3{std::cos(angle), 0, std::sin(angle)} * (2 + 10 * t);
            movers.push_back(&b);
        }
        physics.physics_step(0.02f);
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    City city(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int steps = 0;
    for (auto _ : state) {
        city.physics.physics_step(0.02f);
        if (++steps % 250 == 0)  // turn back before leaving the city
            for (Rigidbody* b : city.movers) b->velocity = -b->velocity;
    }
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
    City city(static_cast<int>(state.range(0)), 100);
    float length = static_cast<float>(state.range(1));
    int i = 0;
    for (auto _ : state) {
        float x = static_cast<float>(i++ % 100) * city.side / 100 + 1;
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
