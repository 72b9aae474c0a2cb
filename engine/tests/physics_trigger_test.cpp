/*
 * Checks which trigger and collision events the physics sends, to whom, in what order and at which
 * step. Most tests place objects, run steps of 0.02 seconds and compare a shared log with an exact
 * list, so an extra, missing or reordered event fails. Taking the log empties it, so each list
 * covers one phase. Crossing serves the tests about one body passing through one volume; the
 * others build their own scenes, and the last compares the number of touching pairs with a count
 * over every pair.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/tests/physics_fixture.h"

using namespace physics_test;

namespace {

// A static trigger volume two units wide at the origin, and a small body that
// moves through it along x at 0.1 units per step.
struct Crossing {
    std::vector<std::string> log;  // outlives the world, whose teardown still reports
    World world;
    SceneObject& volume = make(world, "Volume", {0, 0, 0});
    SceneObject& mover = make(world, "Mover", {-2, 0, 0});
    Crossing() {
        // The volume gets its collider before the mover does, which puts its events first in the
        // expected lists.
        box(volume, {2, 2, 2}, true);
        volume.add_component<EventLog>(&log);
        sphere(mover, 0.25f);
        body(mover, false, {5, 0, 0});
        mover.add_component<EventLog>(&log);
    }
    // Runs to the step where the mover has just entered.
    void enter() {
        // The sphere reaches the volume's face at x = -1 once its centre passes -1.25. From -2 at
        // 0.1 a step, the centre is at -1.3 after seven steps and -1.2 after eight, so the eighth
        // reports the entry.
        for (int i = 0; i < 8; ++i) world.step(0.02f);
        ASSERT_EQ(take(log), (Events{"Volume.enter(Mover)", "Mover.enter(Volume)"}));
    }
};

}  // namespace

TEST(PhysicsTrigger, EnterOnceStayEachStepExitOnce) {
    Crossing s;
    s.enter();
    // Inside while the sphere's centre is below x = 1.25: steps 9 to 32.
    for (int step = 9; step <= 32; ++step) {
        s.world.step(0.02f);
        ASSERT_EQ(take(s.log), (Events{"Volume.stay(Mover)", "Mover.stay(Volume)"})) << "step " << step;
    }
    // Step 33 takes the centre to 1.3, past 1.25, and the exit replaces that step's stay.
    s.world.step(0.02f);
    EXPECT_EQ(take(s.log), (Events{"Volume.exit(Mover)", "Mover.exit(Volume)"}));
    s.world.run_frames(5, 0.02f);
    EXPECT_TRUE(s.log.empty());
}

// An object that is deactivated or destroyed does not hear its own exit, so just the other side
// reports. When only a collider goes, both objects remain active and both report.
TEST(PhysicsTrigger, LeavingByOtherMeansReportsOneExitAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Crossing&)> leave;
        Events expected;  // at once, before the next step
    };
    const std::vector<Case> cases = {
        {"mover deactivated", [](Crossing& s) { s.mover.set_active(false); }, {"Volume.exit(Mover)"}},
        {"volume deactivated", [](Crossing& s) { s.volume.set_active(false); }, {"Mover.exit(Volume)"}},
        {"mover's collider disabled",
         [](Crossing& s) { s.mover.get_component<SphereCollider>()->set_enabled(false); },
         {"Volume.exit(Mover)", "Mover.exit(Volume)"}},
        {"mover destroyed now", [](Crossing& s) { s.world.destroy_now(s.mover); }, {"Volume.exit(Mover)"}},
        {"volume's collider destroyed",
         [](Crossing& s) {
             // destroy() is deferred. The zero-length step ends the frame without reporting stays
             // first, so the list holds the exits alone.
             s.world.destroy(*s.volume.get_component<BoxCollider>());
             s.world.step(0.0f);  // the end of a frame destroys it
         },
         {"Volume.exit(Mover)", "Mover.exit(Volume)"}},
    };
    for (const Case& c : cases) {
        Crossing s;
        s.enter();
        c.leave(s);
        EXPECT_EQ(take(s.log), c.expected) << c.name;
        // Further frames show that the exit is not sent a second time.
        s.world.run_frames(3, 0.02f);
        EXPECT_TRUE(s.log.empty()) << c.name;
    }
}

TEST(PhysicsTrigger, DestroyedAtTheEndOfTheFrameInsideTheVolume) {
    Crossing s;
    s.enter();
    // The mover lasts until the frame ends, so this frame still reports a stay to both sides. Its
    // removal then sends one exit, which only the volume hears.
    s.world.destroy(s.mover);
    EXPECT_TRUE(s.log.empty());  // still there until the frame ends
    s.world.step(0.02f);
    EXPECT_EQ(take(s.log), (Events{"Volume.stay(Mover)", "Mover.stay(Volume)", "Volume.exit(Mover)"}));
    s.world.run_frames(3, 0.02f);
    EXPECT_TRUE(s.log.empty());
}

TEST(PhysicsTrigger, HandlerThatEndsThePairBeforeTheOtherSideHears) {
    // The volume reports first (its collider is older) and switches the mover's off.
    struct SwitchOff : Behaviour {
        void on_trigger_enter(Collider& other) override { other.set_enabled(false); }
    };
    Crossing s;
    // Added after the volume's EventLog, which therefore writes the entry before this handler
    // disables the collider. The mover never heard an enter, so it gets no exit either.
    s.volume.add_component<SwitchOff>();
    s.world.run_frames(8, 0.02f);
    EXPECT_EQ(take(s.log), (Events{"Volume.enter(Mover)", "Volume.exit(Mover)"}));
    s.world.run_frames(3, 0.02f);
    EXPECT_TRUE(s.log.empty());
}

TEST(PhysicsTrigger, ReactivatedInsideEntersAgain) {
    Crossing s;
    s.enter();
    // Stops the mover at x = -1.2, still overlapping the volume, so that it is inside when
    // reactivated.
    s.mover.get_component<Rigidbody>()->velocity = {};
    s.mover.set_active(false);
    take(s.log);
    s.world.step(0.02f);
    EXPECT_TRUE(s.log.empty());
    // The old pair ended with the deactivation, so the overlap counts as a new entry, not a stay.
    s.mover.set_active(true);
    s.world.step(0.02f);
    EXPECT_EQ(take(s.log), (Events{"Volume.enter(Mover)", "Mover.enter(Volume)"}));
}

// With a trigger in the pair, one body of either kind on either side is enough to report. Without
// one, at least one body must be non-kinematic, and the event is a collision. The unit boxes sit
// 0.5 apart, so they overlap from the start and one step is enough.
TEST(PhysicsTrigger, WhichPairsReport) {
    enum Body { none, kinematic, moving };
    struct Case {
        const char* name;
        bool a_trigger;
        Body a_body;
        bool b_trigger;
        Body b_body;
        Events expected;
    };
    const std::vector<Case> cases = {
        {"trigger and static collider", true, none, false, none, {}},
        {"two static triggers", true, none, true, none, {}},
        {"trigger and kinematic body", true, none, false, kinematic, {"A.enter(B)", "B.enter(A)"}},
        {"kinematic trigger and static collider", true, kinematic, false, none, {"A.enter(B)", "B.enter(A)"}},
        {"two triggers, one with a body", true, moving, true, none, {"A.enter(B)", "B.enter(A)"}},
        {"static and kinematic colliders", false, none, false, kinematic, {}},
        {"two kinematic colliders", false, kinematic, false, kinematic, {}},
        {"static and moving colliders", false, none, false, moving, {"A.hit(B)", "B.hit(A)"}},
        {"kinematic and moving colliders", false, kinematic, false, moving, {"A.hit(B)", "B.hit(A)"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        World world;
        auto setup = [&](const char* name, Vec3 at, bool trigger, Body b) {
            SceneObject& o = make(world, name, at);
            box(o, {1, 1, 1}, trigger);
            if (b != none) body(o, b == kinematic);
            o.add_component<EventLog>(&log);
        };
        setup("A", {0, 0, 0}, c.a_trigger, c.a_body);
        setup("B", {0.5f, 0, 0}, c.b_trigger, c.b_body);
        world.step(0.02f);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(PhysicsTrigger, BodyOnAnAncestorCountsAndOwnPartsNeverPair) {
    std::vector<std::string> log;
    World world;
    SceneObject& heli = make(world, "Heli", {0, 0, 0});
    body(heli, true);
    box(heli, {4, 2, 4});
    SceneObject& zone = make(world, "Zone", {0, 0, 0});
    // The zone has no body of its own, so its collider attaches to the one on its parent.
    zone.set_parent(&heli);
    sphere(zone, 3, true);
    zone.add_component<EventLog>(&log);
    SceneObject& station = make(world, "Station", {0, -2, 0});
    box(station, {2, 2, 2});
    station.add_component<EventLog>(&log);

    world.step(0.02f);
    // The zone meets the static station through the helicopter's body, but
    // not the helicopter's own box.
    EXPECT_EQ(take(log), (Events{"Zone.enter(Station)", "Station.enter(Zone)"}));
    EXPECT_EQ(zone.get_component<SphereCollider>()->attached_rigidbody(), heli.get_component<Rigidbody>());
}

TEST(PhysicsTrigger, ReshapingARestingBodyReaches) {
    std::vector<std::string> log;
    World world;
    SceneObject& zone = make(world, "Zone", {0, 0, 4});
    box(zone, {1, 1, 1}, true);
    zone.add_component<EventLog>(&log);
    SceneObject& player = make(world, "Player", {0, 0, 0});
    BoxCollider& reach = box(player, {0.7f, 2, 0.7f});
    body(player, false);
    world.run_frames(3, 0.02f);
    EXPECT_TRUE(log.empty());
    // The box reached z = 0.35, short of the zone's near side at 3.5; now it spans 0 to 10 and
    // covers the zone. The fields are written directly, without shape_changed(), and the next step
    // must still see them.
    reach.size = {2, 2, 10};
    reach.center = {0, 0, 5};
    world.step(0.02f);
    EXPECT_EQ(take(log), (Events{"Zone.enter(Player)"}));
}

TEST(PhysicsTrigger, LosingTheOnlyBodyEndsThePair) {
    std::vector<std::string> log;
    World world;
    SceneObject& prop = make(world, "Prop", {0, 0, 0});
    box(prop, {1, 1, 1}, true);
    prop.add_component<EventLog>(&log);
    SceneObject& car = make(world, "Car", {0.5f, 0, 0});
    box(car, {1, 1, 1});
    Rigidbody& car_body = body(car, true);
    world.step(0.02f);
    EXPECT_EQ(take(log), (Events{"Prop.enter(Car)"}));
    // Both colliders stay in place and overlap throughout. Without the body they are a trigger and
    // a static collider, a pair that does not report, so the exit follows.
    world.destroy(car_body);
    world.step(0.02f);  // the body goes at the end of this frame
    world.step(0.02f);
    EXPECT_EQ(take(log), (Events{"Prop.stay(Car)", "Prop.exit(Car)"}));
}

// Unloading a scene tears its objects down one root after another; a volume
// whose neighbours are already gone must not hear an exit from them.
TEST(PhysicsTriggers, UnloadingASceneSendsNoExitsWithinIt) {
    std::vector<std::string> seen;
    World world;
    Scene& scene = world.scenes().create_scene("Street");
    // Set before the objects are made, so that they belong to the scene unloaded below.
    world.scenes().set_active_scene(scene);
    SceneObject& player = make(world, "Player", {0, 0, 0});
    box(player, {1, 1, 1});
    body(player, true);
    player.add_component<EventLog>(&seen);
    SceneObject& zone = make(world, "Zone", {0, 0, 0});
    box(zone, {4, 4, 4}, true);
    zone.add_component<EventLog>(&seen);
    world.step(0.02f);
    // Proves the pair existed; otherwise the silence after the unload would show nothing.
    ASSERT_NE(std::find(seen.begin(), seen.end(), "Zone.enter(Player)"), seen.end());
    seen.clear();
    world.scenes().unload_now("Street");
    world.step(0.02f);
    // The message is evaluated only on failure, when seen has a first entry.
    EXPECT_TRUE(seen.empty()) << seen.front();
}

// A crowd of moving trigger spheres among static boxes and each other: every
// pair that overlaps is one touching pair, as many as a test of every pair
// against every other finds, however the grid and the sweep split the work.
TEST(PhysicsTrigger, EveryOverlappingPairIsTouchingOnce) {
    World world;
    Physics& physics = world.service<Physics>();
    std::vector<Collider*> colliders;
    Random random(7);
    for (int i = 0; i < 60; ++i) {
        SceneObject& o = make(world, "Box", {random.range(0.0f, 40.0f), 0, random.range(0.0f, 40.0f)});
        colliders.push_back(&box(o, {random.range(0.5f, 12.0f), 2, random.range(0.5f, 3.0f)}));
    }
    for (int i = 0; i < 80; ++i) {
        SceneObject& o = make(world, "Ball", {random.range(0.0f, 40.0f), 0, random.range(0.0f, 40.0f)});
        colliders.push_back(&sphere(o, random.range(0.3f, 2.0f), true));
        auto& body = o.add_component<Rigidbody>();
        body.use_gravity = false;
        body.velocity = {random.range(-5.0f, 5.0f), 0, random.range(-5.0f, 5.0f)};
    }
    for (int step = 0; step < 50; ++step) {
        world.step(0.02f);
        // The expected count comes from all 140 colliders taken two at a time, 9730 pairs a step,
        // with no grid or sweep involved.
        std::size_t overlapping = 0;
        for (std::size_t a = 0; a < colliders.size(); ++a)
            for (std::size_t b = a + 1; b < colliders.size(); ++b) {
                // Two boxes have no body between them, so they are not a touching pair even where
                // they overlap.
                if (!colliders[a]->attached_rigidbody() && !colliders[b]->attached_rigidbody()) continue;
                auto c = contact(colliders[a]->world_shape(), colliders[b]->world_shape(), 0, false);
                // Adds 1 for a real overlap; a contact of depth 0, where surfaces just meet, is
                // left out.
                overlapping += c && c->depth > 0;
            }
        ASSERT_EQ(physics.touching_pair_count(), overlapping) << "step " << step;
    }
}
