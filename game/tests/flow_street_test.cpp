/*
 * Opens a complete street scene from data and walks the player through its trigger volumes, so
 * that scene file, physics and flow components are tested together. The fixture sets the device
 * memory, opens the scene and lets a few frames pass before a test begins. Each test then walks to
 * a place and looks at the log, the loaded scenes or the objects found by name.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_file.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "game/flow/wasted.h"
#include "game/services/ad.h"
#include "game/tests/flow_fixture.h"
#include "game/tests/walk_to.h"

// A street scene written as scene data, holding every flow and services
// component, with the player walking through real trigger volumes.
namespace {

struct StreetScene : ::testing::Test {
    engine::World world{test_content()};

    // The memory size is set before the scene opens, so components that ask for it at their start
    // see 3000.
    StreetScene() {
        world.service<engine::Device>().set_memory_mb(3000);
        open_scene(world, "Street");
        world.run_frames(5, test_frame);
    }
    // The leading :: is needed: inside the struct the plain name means this method, which would
    // hide the free function.
    void walk_to(engine::Vec3 at) { ::walk_to(world, *world.find("Player"), at, test_frame); }
};

}  // namespace

// An empty error list means the scene data matches the registered classes and fields.
TEST_F(StreetScene, SceneDataNamesEveryClassAndField) {
    auto file = engine::SceneFile::read(test_content().content_dir / "scenes" / "Street.json");
    EXPECT_EQ(file->check(world), std::vector<std::string>{});
    EXPECT_EQ(error_lines(world.log()), 0u);
    EXPECT_EQ(world.find("Camera")->get_component<engine::Camera>()->far_clip, 800);
}

TEST_F(StreetScene, WalkingThroughTheDoorLoadsItsLevelAndKeepsTheAds) {
    walk_to({10, 0, 0});
    EXPECT_NE(world.find("Effect"), nullptr);
    run_seconds(world, 0.8f);
    EXPECT_EQ(world.scenes().active_scene_name(), "Level2");
    EXPECT_NE(world.find("Ads"), nullptr);
    EXPECT_NE(Ad::ad.try_get(), nullptr);
}

// The slider can be found by name while the player stands in the zone, and no longer once the
// player is back at the origin.
TEST_F(StreetScene, StandingInTheDangerZoneIsNoticed) {
    walk_to({0, 0, -10});
    EXPECT_TRUE(world.log().contains("Mta"));
    EXPECT_NE(world.find("Slider"), nullptr);
    walk_to({0, 0, 0});
    EXPECT_TRUE(world.log().contains("Hela"));
    EXPECT_EQ(world.find("Slider"), nullptr);
}

TEST_F(StreetScene, StreamingZoneAddsItsSceneBesideTheStreet) {
    walk_to({0, 0, 10});
    world.run_frames(4, test_frame);
    EXPECT_NE(world.scenes().find("Chunk"), nullptr);
    EXPECT_EQ(world.scenes().active_scene_name(), "Street");
    walk_to({0, 0, 0});
    world.run_frames(3, test_frame);
    EXPECT_EQ(world.scenes().find("Chunk"), nullptr);
}
