/*
 * Checks two parts of scene streaming: a probe that follows the camera, and a zone that loads a
 * scene beside the current one on entry and drops it on exit. The probe test moves the camera and
 * compares transforms. The zone tests send trigger events directly and let several frames pass,
 * because a load takes time to finish. Loads and errors are counted from the log, and the scene
 * manager tells whether the scene is present.
 */
#include <gtest/gtest.h>

#include "game/flow/additive_trig.h"
#include "game/tests/flow_fixture.h"

// After exactly one second the probe is still at its own place; one more frame brings it to the
// camera. Only yaw is taken over: camera angles of 30, 120, 10 give the probe 0, 120, 0.
TEST(StreamingProbe, StaysForItsFirstSecondThenFollowsCameraPositionAndYaw) {
    engine::World world;
    auto& camera = world.create_object("Camera");
    camera.transform().set_position({5, 2, -3});
    camera.transform().set_euler_angles({30, 120, 10});
    auto& probe = world.create_object("Probe");
    probe.transform().set_position({1, 1, 1});
    probe.add_component<AdditiveTrig>().Camera = camera;

    run_seconds(world, 1.0f);
    EXPECT_EQ(probe.transform().position(), (engine::Vec3{1, 1, 1}));

    world.step(test_frame);
    engine::Vec3 at = probe.transform().position();
    EXPECT_NEAR(at.x, 5, 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_NEAR(at.z, -3, 1e-4);
    engine::Vec3 angles = probe.transform().euler_angles();
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 120, 1e-3);
    EXPECT_NEAR(angles.z, 0, 1e-3);

    camera.transform().set_position({9, 0, 0});
    world.step(test_frame);
    EXPECT_NEAR(probe.transform().position().x, 9, 1e-4);
}

#include "engine/physics/collider.h"
#include "game/flow/additive_load.h"

namespace {

// A separate host scene is created first, so there is an active scene that must survive while the
// streamed one comes and goes.
struct StreamingZone : ::testing::Test {
    engine::World world{test_content()};
    engine::Scene& host = world.scenes().create_scene("Host");
    engine::SceneObject& zone = world.create_object("Zone");
    AdditiveLoad& streaming = zone.add_component<AdditiveLoad>();
    engine::Collider& probe = world.create_object("Probe").add_component<engine::BoxCollider>();
    engine::Collider& car = world.create_object("Car").add_component<engine::BoxCollider>();

    StreamingZone() {
        streaming.OpenScene = "Chunk";
        world.step(test_frame);
    }

    void frames(int count) { world.run_frames(count, test_frame); }
    bool chunk_loaded() { return world.scenes().find("Chunk") != nullptr; }
    // Counts log lines since the world began, so a scene that was dropped and loaded again counts
    // twice.
    std::size_t loads() { return world.log().count("scene loaded: Chunk"); }
    std::size_t errors() {
        std::size_t n = 0;
        for (const auto& line : world.log().lines()) n += line.level == engine::LogLevel::error;
        return n;
    }
};

}  // namespace

// Entrants are not counted: the second entry starts no second load, and the first exit drops the
// scene although the car is still inside. The car's later exit must then pass without an error.
TEST_F(StreamingZone, TwoEntrantsLoadOnceAndTheFirstToLeaveDropsTheScene) {
    world.send_trigger(zone, probe, engine::TriggerPhase::enter);
    frames(1);
    world.send_trigger(zone, car, engine::TriggerPhase::enter);
    frames(5);
    EXPECT_TRUE(chunk_loaded());
    EXPECT_EQ(loads(), 1u);
    EXPECT_NE(world.find("ChunkRoot"), nullptr);

    world.send_trigger(zone, probe, engine::TriggerPhase::exit);
    frames(3);
    EXPECT_FALSE(chunk_loaded());

    world.send_trigger(zone, car, engine::TriggerPhase::exit);  // nothing left to drop
    frames(3);
    EXPECT_FALSE(chunk_loaded());
    EXPECT_EQ(errors(), 0u);

    world.send_trigger(zone, probe, engine::TriggerPhase::enter);  // idle again: a new entry streams it back in
    frames(5);
    EXPECT_TRUE(chunk_loaded());
    EXPECT_EQ(loads(), 2u);
}

// The exit comes one frame after the entry, before the load is done. The load still completes,
// hence one load in the log, and the scene is dropped afterwards.
TEST_F(StreamingZone, LeavingDuringTheLoadDropsTheSceneOnceItArrives) {
    world.send_trigger(zone, probe, engine::TriggerPhase::enter);
    frames(1);
    world.send_trigger(zone, probe, engine::TriggerPhase::exit);
    frames(8);
    EXPECT_EQ(loads(), 1u);
    EXPECT_FALSE(chunk_loaded());
    EXPECT_EQ(errors(), 0u);
}

// Entry and exit are sent with no frame between them, so the zone has a pending exit for a scene
// that does not arrive. That must give a single error, not one per frame or per event, and leave
// the host scene active.
TEST_F(StreamingZone, MissingSceneIsReportedOnceAndLeavesTheZoneUsable) {
    streaming.OpenScene = "Nowhere";
    world.send_trigger(zone, probe, engine::TriggerPhase::enter);
    world.send_trigger(zone, probe, engine::TriggerPhase::exit);
    frames(10);
    EXPECT_EQ(errors(), 1u);
    EXPECT_TRUE(world.log().contains("no scene named 'Nowhere'"));
    EXPECT_EQ(world.scenes().active_scene(), &host);
}
