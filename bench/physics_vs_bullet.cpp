// The engine's physics beside a mature library's (Bullet, from Debian's
// libbullet-dev) on the same worlds: the step of bench_physics_step, rays that
// miss everything (10 and 1000 units long) and rays that hit a box or a mover.
//
// Bullet is set up as a game built on it runs a city: a collision world with
// the dynamic-tree broadphase, its static boxes asleep (as a dynamics world
// puts static bodies) so that a step refreshes only the movers' bounds, and
// its tree optimised once the city is built. Movers are moved by setting
// their transforms, as the engine's integration moves them. Its boxes have no
// collision margin: the engine's boxes have sharp corners, and a margin
// rounds Bullet's.
//
// `Agreement` checks that both find the same things: the touching pairs after
// 100 steps of a fresh world (by the same rule, depth > 0), and for 1000
// rays that hit, the same collider at the same distance (within 2 %).
#include <benchmark/benchmark.h>

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>

#include "bench/physics_city.h"

namespace {

using physics_bench::CastRay;
using physics_bench::Layout;
using IndexPair = std::pair<int, int>;  // layout indices (boxes, then movers), lower first

// What a ray met: the layout index of the collider and how far along.
struct Hit {
    int index = -1;
    float distance = 0;
};

btVector3 bt(engine::Vec3 v) { return {v.x, v.y, v.z}; }

IndexPair ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

constexpr int steps_before_comparing = 100;
constexpr int compared_rays = 1000;
// Bullet casts a ray at a convex shape by iterating to a tolerance: its
// distances fall short of the exact ones (which the engine's slab and sphere
// tests find) by up to some 1.2 %, and it hits a sphere the ray passes within
// a fraction of a millimetre.
constexpr float relative_tolerance = 0.02f;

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
        box.setMargin(0);
        world.setForceUpdateAllAabbs(false);
        for (engine::Vec3 p : layout.boxes)
            add(box, p, btCollisionObject::CF_STATIC_OBJECT)->setActivationState(ISLAND_SLEEPING);
        for (const physics_bench::Mover& m : layout.movers) {
            btCollisionObject* o = add(sphere, m.position, btCollisionObject::CF_NO_CONTACT_RESPONSE);
            o->setActivationState(DISABLE_DEACTIVATION);
            movers.push_back(o);
            velocities.push_back(bt(m.velocity));
        }
        // Two passes move the unmoving boxes into the broadphase's fixed tree,
        // which is then rebuilt balanced, top down.
        world.performDiscreteCollisionDetection();
        world.performDiscreteCollisionDetection();
        broadphase.optimize();
    }

    btCollisionObject* add(btCollisionShape& shape, engine::Vec3 at, int flags) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(&shape);
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(at)));
        o->setCollisionFlags(flags);
        o->setUserIndex(static_cast<int>(objects.size()));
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

    std::set<IndexPair> touching_pairs() {
        std::set<IndexPair> pairs;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int c = 0; c < m->getNumContacts(); ++c)
                if (m->getContactPoint(c).getDistance() < 0) {
                    pairs.insert(ordered(m->getBody0()->getUserIndex(), m->getBody1()->getUserIndex()));
                    break;
                }
        }
        return pairs;
    }

    bool hits(const CastRay& ray, float length) { return ray_hit(ray, length).has_value(); }

    std::optional<Hit> ray_hit(const CastRay& ray, float length) {
        btVector3 from = bt(ray.origin), to = bt(ray.origin + ray.direction.normalized() * length);
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        world.rayTest(from, to, result);
        if (!result.hasHit()) return std::nullopt;
        return Hit{result.m_collisionObject->getUserIndex(), result.m_closestHitFraction * length};
    }
};

// Keeps the pairs its mover is in, as the trigger events tell them.
struct PairLog : engine::Behaviour {
    std::set<IndexPair>* pairs = nullptr;
    const std::unordered_map<const engine::Collider*, int>* index = nullptr;
    int own = 0;

    void on_trigger_enter(engine::Collider& other) override { pairs->insert(ordered(own, index->at(&other))); }
    void on_trigger_exit(engine::Collider& other) override { pairs->erase(ordered(own, index->at(&other))); }
};

struct EngineCity : physics_bench::City {
    using City::City;

    bool hits(const CastRay& ray, float length) {
        return physics.ray_cast(ray.origin, ray.direction, length).has_value();
    }

    // The index is looked up in the whole list: for the comparison only, not the timed loops.
    std::optional<Hit> ray_hit(const CastRay& ray, float length) {
        auto hit = physics.ray_cast(ray.origin, ray.direction, length);
        if (!hit) return std::nullopt;
        const auto& all = colliders;
        return Hit{static_cast<int>(std::find(all.begin(), all.end(), hit->collider) - all.begin()), hit->distance};
    }
};

// An engine city whose movers log their pairs from the first step on.
struct LoggedEngineCity {
    std::set<IndexPair> pairs;
    std::unordered_map<const engine::Collider*, int> index;
    EngineCity city;

    LoggedEngineCity(int statics, int moving) : city(statics, 0) {
        // The movers are added here, after the logs' targets exist, in the layout's order.
        city.layout = physics_bench::layout(statics, moving);
        for (std::size_t i = 0; i < city.colliders.size(); ++i) index[city.colliders[i]] = static_cast<int>(i);
        for (const physics_bench::Mover& m : city.layout.movers) {
            engine::SceneObject& o = city.world.create_object("Walker");
            o.transform().set_position(m.position);
            auto& s = o.add_component<engine::SphereCollider>();
            s.radius = physics_bench::mover_radius;
            s.is_trigger = true;
            auto& b = o.add_component<engine::Rigidbody>();
            b.use_gravity = false;
            b.velocity = m.velocity;
            auto& log = o.add_component<PairLog>();
            log.pairs = &pairs;
            log.index = &index;
            log.own = static_cast<int>(city.colliders.size());
            index[&s] = log.own;
            city.colliders.push_back(&s);
            city.movers.push_back(&b);
        }
    }
};

template <class A, class B>
int differing(const std::set<A>& a, const std::set<B>& b) {
    std::vector<A> out;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return static_cast<int>(out.size());
}

bool same(const std::optional<Hit>& a, const std::optional<Hit>& b) {
    if (!a || !b) return !a && !b;
    return a->index == b->index && std::abs(a->distance - b->distance) <= relative_tolerance * a->distance + 1e-3f;
}

void agreement(benchmark::State& state) {
    const int statics = static_cast<int>(state.range(0)), moving = static_cast<int>(state.range(1));
    int pairs = 0, pairs_differing = 0, hits = 0, rays_differing = 0;
    float widest_gap = 0;
    for (auto _ : state) {
        LoggedEngineCity ours(statics, moving);
        BulletCity theirs(statics, moving);
        // The engine's constructor took one step, and the logged city's movers none yet.
        for (int i = 0; i < steps_before_comparing; ++i) {
            ours.city.step();
            theirs.step();
        }
        std::set<IndexPair> bullet_pairs = theirs.touching_pairs();
        pairs = static_cast<int>(ours.pairs.size());
        pairs_differing = differing(ours.pairs, bullet_pairs);
        hits = rays_differing = 0;
        for (int i = 0; i < compared_rays; ++i) {
            CastRay ray = physics_bench::hit_ray(ours.city.layout, i);
            std::optional<Hit> a = ours.city.ray_hit(ray, 1000), b = theirs.ray_hit(ray, 1000);
            hits += a.has_value();
            rays_differing += !same(a, b);
            if (a && b && a->index == b->index)
                widest_gap = std::max(widest_gap, std::abs(a->distance - b->distance) / a->distance);
        }
    }
    state.counters["pairs"] = pairs;
    state.counters["pairs_differing"] = pairs_differing;
    state.counters["rays"] = compared_rays;
    state.counters["ray_hits"] = hits;
    state.counters["rays_differing"] = rays_differing;
    state.counters["widest_relative_gap"] = widest_gap;  // of the rays that hit the same collider
}

const auto step_cases = {std::pair{1000, 100}, {10000, 10}, {10000, 100}, {10000, 400}, {1000, 400}};

template <class World>
void step_world(benchmark::State& state) {
    World city(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) city.step();
}

template <class World, CastRay (*make_ray)(const Layout&, int)>
void cast_ray(benchmark::State& state) {
    World city(static_cast<int>(state.range(0)), 100);
    const float length = static_cast<float>(state.range(1));
    int i = 0, hits = 0;
    for (auto _ : state) hits += city.hits(make_ray(city.layout, i++), length);
    state.counters["hit_share"] = benchmark::Counter(hits, benchmark::Counter::kAvgIterations);
}

void step_args(benchmark::internal::Benchmark* b) {
    for (auto [statics, moving] : step_cases) b->Args({statics, moving});
    b->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void agreement_args(benchmark::internal::Benchmark* b) {
    for (auto [statics, moving] : step_cases) b->Args({statics, moving});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

void ray_args(benchmark::internal::Benchmark* b) {
    for (int statics : {1000, 10000})
        for (int length : {10, 1000}) b->Args({statics, length});
    b->Unit(benchmark::kNanosecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(agreement)->Name("Agreement")->Apply(agreement_args);
BENCHMARK(step_world<EngineCity>)->Name("Step/engine")->Apply(step_args);
BENCHMARK(step_world<BulletCity>)->Name("Step/bullet")->Apply(step_args);
BENCHMARK(cast_ray<EngineCity, physics_bench::miss_ray>)->Name("MissRay/engine")->Apply(ray_args);
BENCHMARK(cast_ray<BulletCity, physics_bench::miss_ray>)->Name("MissRay/bullet")->Apply(ray_args);
BENCHMARK(cast_ray<EngineCity, physics_bench::hit_ray>)->Name("HitRay/engine")->Apply(ray_args);
BENCHMARK(cast_ray<BulletCity, physics_bench::hit_ray>)->Name("HitRay/bullet")->Apply(ray_args);

}  // namespace
