// The benchmarks' physics world (physics_world.h) built in the engine.
#pragma once

#include "bench/physics_world.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace physics_bench {

// Turns a layout into engine objects, gravity-free trigger spheres among boxes that get no
// rigidbody, then advances the physics service directly, without running the world's frames.
struct City {
    engine::World world;
    // Bound from `world`, so it must stay declared after it.
    engine::Physics& physics = world.service<engine::Physics>();
    Layout layout;
    std::vector<engine::Rigidbody*> movers;
    // With 1000 boxes, mover 0 is at index 1000.
    std::vector<const engine::Collider*> colliders;  // the boxes, then the movers, in the layout's order
    int steps = 0;

    City(int statics, int moving) : layout(physics_bench::layout(statics, moving)) {
        for (engine::Vec3 p : layout.boxes) {
            engine::SceneObject& o = world.create_object("Block");
            o.transform().set_position(p);
            auto& b = o.add_component<engine::BoxCollider>();
            b.size = engine::Vec3::one() * (2 * box_half);
            colliders.push_back(&b);
        }
        for (const Mover& m : layout.movers) {
            engine::SceneObject& o = world.create_object("Walker");
            o.transform().set_position(m.position);
            auto& s = o.add_component<engine::SphereCollider>();
            s.radius = mover_radius;
            s.is_trigger = true;
            colliders.push_back(&s);
            auto& b = o.add_component<engine::Rigidbody>();
            b.use_gravity = false;
            b.velocity = m.velocity;
            movers.push_back(&b);
        }
        // Not counted in `steps`; it keeps the first step's work out of the callers' timed loops.
        physics.physics_step(step_seconds);
    }

    void step() {
        physics.physics_step(step_seconds);
        // Counting before the test puts the first turn after step 250, not step 1. That is 5
        // seconds each way, under 60 units at the layout's top speed of below 12.
        if (++steps % steps_before_turning == 0)
            for (engine::Rigidbody* b : movers) b->velocity = -b->velocity;
    }
};

}  // namespace physics_bench
