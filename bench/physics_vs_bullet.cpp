// The engine's physics beside a mature library's (Bullet, from Debian's
// libbullet-dev) on the same worlds: the step of bench_physics_step and two
// rays that miss everything, 10 and 1000 units long. The Bullet world is a
// collision world with the dynamic-tree broadphase: movers are moved by
// setting their transforms, as the engine's integration moves them, and
// static boxes are left out of the per-step bounds update. `pairs` counts the
// overlapping pairs after 100 steps of a fresh world, by the same rule
// (depth > 0).
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <memory>

#include "bench/physics_city.h"

namespace {

using physics_bench::Layout;

btVector3 bt(engine::Vec3 v) { return {v.x, v.y, v.z}; }

struct BulletCity {
    Layout layout;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btBoxShape box{btVector3(1, 1, 1) * physics_bench::box_half};
    btSphereShape sphere{physics_bench::mover_radius};
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btCollisionObject*> movers;
    std::vector<btVector3> velocities;
    int steps = 0;

    BulletCity(int statics, int moving) : layout(physics_bench::layout(statics, moving)) {
        world.setForceUpdateAllAabbs(false);
        for (engine::Vec3 p : layout.boxes) add(box, p, btCollisionObject::CF_STATIC_OBJECT);
        for (const physics_bench::Mover& m : layout.movers) {
            movers.push_back(add(sphere, m.position, btCollisionObject::CF_NO_CONTACT_RESPONSE));
            velocities.push_back(bt(m.velocity));
        }
        world.performDiscreteCollisionDetection();
    }

    btCollisionObject* add(btCollisionShape& shape, engine::Vec3 at, int flags) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
        o->setCollisionFlags(flags);
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
        return objects.back().get();
    }

    void step() {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            btTransform& t = movers[i]->getWorldTransform();
            t.setOrigin(t.getOrigin() + velocities[i] * physics_bench::step_seconds);
        }
        world.performDiscreteCollisionDetection();
        if (++steps % physics_bench::steps_before_turning == 0)
            for (btVector3& v : velocities) v = -v;
    }

    int touching_pairs() {
        int pairs = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int c = 0; c < m->getNumContacts(); ++c)
                if (m->getContactPoint(c).getDistance() < 0) {
                    ++pairs;
                    break;
                }
        }
        return pairs;
    }

    bool ray_hits(engine::Vec3 origin, engine::Vec3 direction, float length) {
        btVector3 from = bt(origin), to = bt(origin + direction.normalized() * length);
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        world.rayTest(from, to, result);
        return result.hasHit();
    }
};

constexpr int pair_count_steps = 100;
const auto step_cases = {std::pair{1000, 100}, {10000, 10}, {10000, 100}, {10000, 400}, {1000, 400}};

template <class World>
void step_world(benchmark::State& state) {
    World city(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) city.step();
    // After a fixed count of steps, so that both libraries count the same world.
    World fresh(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (int i = 0; i < pair_count_steps; ++i) fresh.step();
    state.counters["pairs"] = static_cast<double>(fresh.touching_pairs());
}

template <class World>
void cast_miss_ray(benchmark::State& state) {
    World city(static_cast<int>(state.range(0)), 100);
    const float length = static_cast<float>(state.range(1));
    int i = 0, hits = 0;
    for (auto _ : state) {
        physics_bench::MissRay ray = physics_bench::miss_ray(city.layout, i++);
        hits += city.ray_hits(ray.origin, ray.direction, length);
    }
    state.counters["hits"] = hits;  // 0: the rays miss, as they should
}

struct EngineCity : physics_bench::City {
    using City::City;
    int touching_pairs() const { return static_cast<int>(physics.touching_pair_count()); }
    bool ray_hits(engine::Vec3 origin, engine::Vec3 direction, float length) {
        return physics.ray_cast(origin, direction, length).has_value();
    }
};

void step_args(benchmark::internal::Benchmark* b) {
    for (auto [statics, moving] : step_cases) b->Args({statics, moving});
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void ray_args(benchmark::internal::Benchmark* b) {
    for (int statics : {1000, 10000})
        for (int length : {10, 1000}) b->Args({statics, length});
    b->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(step_world<EngineCity>)->Name("Step/engine")->Apply(step_args);
BENCHMARK(step_world<BulletCity>)->Name("Step/bullet")->Apply(step_args);
BENCHMARK(cast_miss_ray<EngineCity>)->Name("MissRay/engine")->Apply(ray_args);
BENCHMARK(cast_miss_ray<BulletCity>)->Name("MissRay/bullet")->Apply(ray_args);

}  // namespace
