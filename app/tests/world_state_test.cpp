/*
 * Checks world_state_hash from both sides: real changes to a world must alter the hash, while
 * float noise must not. Each case builds its own two-object town through hash_after, applies one
 * change and compares the result with the hash of an untouched town. No world is shared between
 * cases, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/sample/heartbeat.h"
#include "app/world_state.h"
#include "engine/core/world.h"

using namespace quarnel;

namespace {

struct Town {
    // Members are built in this order, and the references below come out of world, so it has to be
    // first.
    engine::World world;
    engine::SceneObject& root = world.create_object("Root");
    engine::SceneObject& child = world.create_object("Child");
    Heartbeat& heartbeat = root.add_component<Heartbeat>();
    Town() {
        child.set_parent(&root);
        root.transform().set_position({1, 2, 3});
        root.transform().set_euler_angles({0, 90, 0});
    }
};

std::uint64_t hash_after(const std::function<void(Town&)>& change) {
    Town town;
    change(town);
    return world_state_hash(town.world);
}

}  // namespace

TEST(WorldState, EveryPartOfTheStateCountsButFloatNoiseDoesNot) {
    const std::uint64_t unchanged = hash_after([](Town&) {});
    EXPECT_EQ(hash_after([](Town&) {}), unchanged) << "equal worlds, equal hashes";

    struct Case {
        const char* what;
        std::function<void(Town&)> change;
        bool counts;
    };
    const Case cases[] = {
        {"a field", [](Town& t) { t.heartbeat.beats = 1; }, true},
        {"a text field", [](Town& t) { t.heartbeat.message = "pulse"; }, true},
        {"an active flag", [](Town& t) { t.child.set_active(false); }, true},
        {"an enabled flag", [](Town& t) { t.heartbeat.set_enabled(false); }, true},
        {"a name", [](Town& t) { t.child.set_name("Kid"); }, true},
        {"a position by 1e-3",
         [](Town& t) {
             t.child.transform().set_local_position({0, 0.001f, 0});
         },
         true},
        {"a rotation",
         [](Town& t) {
             t.child.transform().set_local_euler_angles({0, 1, 0});
         },
         true},
        {"a scale",
         [](Town& t) {
             t.child.transform().set_local_scale({2, 2, 2});
         },
         true},
        {"a new object", [](Town& t) { t.world.create_object("Extra"); }, true},
        {"a position by 1e-6",
         [](Town& t) {
             // Floats near 2 lie about 2.4e-7 apart, so this value really differs from 2 and the
             // hash has to absorb the difference.
             t.root.transform().set_position({1, 2.000001f, 3});
         },
         false},
        {"a float field by 1e-7", [](Town& t) { t.heartbeat.interval = 1.0000001f; }, false},
        {"the same rotation, negated",
         [](Town& t) {
             // A quaternion and its negation describe the same rotation, so the hash must treat
             // both forms alike although all the nonzero components differ.
             engine::Quat q = t.root.transform().local_rotation();
             t.root.transform().set_local_rotation({-q.x, -q.y, -q.z, -q.w});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Comparing two booleans tests both directions: a counted change that leaves the hash
        // alone fails, and so does noise that moves it.
        EXPECT_EQ(hash_after(c.change) != unchanged, c.counts);
    }
}
