// The city the city benchmarks run: the bundled "City" scene loaded into a
// world of its own, optionally with its traffic recycling slots, trigger
// volumes and streets copied at offsets to make a larger city.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/traffic_junction.h"
#include "engine/physics/collider.h"

namespace city_bench {

inline constexpr float frame_seconds = 0.02f;
inline constexpr double frame_budget_ns = 1e9 / 60;  // a 60 Hz frame, 16.7 ms
inline constexpr const char* scene_name = "City";
inline constexpr int settle_frames = 10;

// A data folder of its own, so a run never reads or writes real progress.
struct DataFolder : engine::TemporaryFolder {
    DataFolder() : TemporaryFolder("quarnel-bench") {}
};

// Recycling slots of the traffic, found by class name so that the benchmarks
// need none of the game's headers. Trigger volumes are the static ones (zones,
// pickups, checkpoints): a trigger with a rigid body is a probe that follows
// something, and its copies would all follow the same thing.
inline bool is_recycling_slot(const engine::Behaviour& b) {
    const std::string& name = b.class_name();
    return name == "DestroyObject" || name == "Destry2";
}

inline bool is_multiplied(const engine::SceneObject& o) {
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        if (is_recycling_slot(*c)) return true;
        if (auto* collider = dynamic_cast<const engine::Collider*>(c.get());
            collider && collider->is_trigger && !collider->attached_rigidbody())
            return true;
    }
    return false;
}

// The outermost objects to copy: an object that qualifies is copied with its
// children, so nothing below it is picked again.
inline void collect_multiplied(engine::SceneObject& o, std::vector<engine::SceneObject*>& out) {
    if (o.destroyed()) return;
    if (is_multiplied(o)) {
        out.push_back(&o);
        return;
    }
    for (const auto& child : o.children()) collect_multiplied(*child, out);
}

inline std::vector<engine::SceneObject*> multiplied_objects(engine::World& world) {
    std::vector<engine::SceneObject*> out;
    for (engine::Scene* scene : world.loaded_scenes())
        for (engine::SceneObject* root : engine::scene_roots(*scene)) collect_multiplied(*root, out);
    return out;
}

// The junctions of the city's streets, which its traffic drives and walks.
inline std::vector<engine::TrafficJunction*> junctions(engine::World& world) {
    std::vector<engine::TrafficJunction*> out;
    for (auto* j : world.find_components<engine::TrafficJunction>()) out.push_back(j);
    return out;
}

// A copy of the streets at an offset, each copied junction linked to the
// copies of the junctions the original links to, so that every copy of the
// traffic has streets of its own to drive rather than crowding the city's.
inline void copy_streets(engine::World& world, const std::vector<engine::TrafficJunction*>& originals,
                         engine::Vec3 offset) {
    std::unordered_map<const engine::TrafficJunction*, engine::TrafficJunction*> copy_of;
    for (engine::TrafficJunction* j : originals) {
        const engine::SceneObject& o = j->object();
        engine::SceneObject& copy =
            world.clone(o, o.transform().position() + offset, o.transform().rotation(), o.parent());
        copy_of[j] = copy.get_component<engine::TrafficJunction>();
    }
    for (auto [original, copy] : copy_of)
        for (std::size_t i = 0; i < original->streets.size(); ++i)
            if (const engine::TrafficJunction* other = original->streets[i].try_get())
                copy->streets[i] = copy_of[other];
}

// Copies of the city's slots, triggers and streets sit in blocks of their
// own, ten to a row, so the larger city is larger, not denser.
inline engine::Vec3 block_offset(int copy, float block_side) {
    return {static_cast<float>(copy % 10 + 1) * block_side, 0, static_cast<float>(copy / 10) * block_side};
}

// Dense copies stand close together, each a step further along the diagonal,
// so that all of their traffic stays within the slots' reach of the player
// and drives at once: the frame should grow with what moves.
inline engine::Vec3 dense_offset(int copy) {
    constexpr float step = 20;
    return {static_cast<float>(copy + 1) * step, 0, static_cast<float>(copy + 1) * step};
}

// The copy counts the city benchmarks run, each a median of 5 runs.
inline void copies(benchmark::internal::Benchmark* b) {
    b->Arg(1)
        ->Arg(10)
        ->Arg(100)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

struct City {
    DataFolder data;
    engine::World world;
    std::size_t multiplied_per_copy = 0;

    // Loads the city and runs its first frame, adds copies - 1 more sets of
    // its slots, triggers and streets (in blocks of their own, or close
    // together), and lets the city settle.
    explicit City(int copies = 1, bool dense = false) : world({QUARNEL_CONTENT_DIR, data.path(), 1}) {
        world.scenes().load(scene_name);
        world.step(frame_seconds);
        const std::vector<engine::SceneObject*> originals = multiplied_objects(world);
        const std::vector<engine::TrafficJunction*> streets = junctions(world);
        multiplied_per_copy = originals.size() + streets.size();
        constexpr float block_side = 1000;  // beyond the city's streets
        for (int copy = 1; copy < copies; ++copy) {
            const engine::Vec3 offset = dense ? dense_offset(copy - 1) : block_offset(copy - 1, block_side);
            copy_streets(world, streets, offset);
            for (engine::SceneObject* o : originals)
                world.clone(*o, o->transform().position() + offset, o->transform().rotation(), o->parent());
        }
        // Past the frames in which the game services sign in and post scores.
        world.run_frames(settle_frames, frame_seconds);
    }
};

}  // namespace city_bench
