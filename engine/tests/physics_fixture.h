// Small scenes for the physics tests: objects with colliders and bodies, and a
// component that writes down every physics event it receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace physics_test {

using namespace engine;

// Each event becomes one line such as "Volume.enter(Mover)": the receiver first, the other
// collider's object in brackets. Several logs may share one vector, so its order shows which side
// heard first. The vector is borrowed and must outlive the components that write to it, teardown
// included.
struct EventLog : Behaviour {
    explicit EventLog(std::vector<std::string>* out) : out(out) {}
    std::vector<std::string>* out;
    std::vector<Collision> collisions;

    void note(const char* what, const Collider& other) {
        out->push_back(object().name() + "." + what + "(" + other.object().name() + ")");
    }
    void on_trigger_enter(Collider& other) override { note("enter", other); }
    void on_trigger_stay(Collider& other) override { note("stay", other); }
    void on_trigger_exit(Collider& other) override { note("exit", other); }
    void on_collision_enter(const Collision& c) override {
        note("hit", *c.collider);
        collisions.push_back(c);
    }
};

inline SceneObject& make(World& world, const std::string& name, Vec3 position) {
    SceneObject& o = world.create_object(name);
    o.transform().set_position(position);
    return o;
}

// The size is written after the component is added, so shape_changed() comes last to announce the
// final values.
inline BoxCollider& box(SceneObject& o, Vec3 size, bool trigger = false) {
    auto& c = o.add_component<BoxCollider>();
    c.size = size;
    c.is_trigger = trigger;
    c.shape_changed();
    return c;
}

inline SphereCollider& sphere(SceneObject& o, float radius, bool trigger = false) {
    auto& c = o.add_component<SphereCollider>();
    c.radius = radius;
    c.is_trigger = trigger;
    c.shape_changed();
    return c;
}

// With gravity off, a free body moves by its velocity alone and tests can work out where it is: 5
// units a second over a 0.02 second step is 0.1 units.
inline Rigidbody& body(SceneObject& o, bool kinematic, Vec3 velocity = {}) {
    auto& b = o.add_component<Rigidbody>();
    b.is_kinematic = kinematic;
    b.use_gravity = false;
    b.velocity = velocity;
    return b;
}

// Events seen since the last call.
inline std::vector<std::string> take(std::vector<std::string>& log) {
    // The swap leaves the log empty, so a later check sees only what was recorded since.
    std::vector<std::string> out;
    out.swap(log);
    return out;
}

using Events = std::vector<std::string>;

}  // namespace physics_test
