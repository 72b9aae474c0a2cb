#include <gtest/gtest.h>

#include "game/tests/flow_fixture.h"

TEST(LoadingBars, MiddleScreenLoadsItsLevelOneSecondAfterStart) {
    engine::World world(test_content());
    open_scene(world, "LoadingBars/scene2");
    run_seconds(world, 0.98f);
    EXPECT_EQ(world.scenes().active_scene_name(), "LoadingBars/scene2");
    run_seconds(world, 0.2f);  // the wait ends, then the background load takes a few frames
    EXPECT_EQ(world.scenes().active_scene_name(), "Next");
}

TEST(LoadingBars, MiddleScreenWithoutLevelNameStaysAndTheEngineReports) {
    engine::World world(test_content());
    open_scene(world, "Nameless");
    run_seconds(world, 1.5f);
    EXPECT_EQ(world.scenes().active_scene_name(), "Nameless");
    EXPECT_TRUE(world.log().contains("no scene named ''"));
}
