// A street of the city loaded from scene data: the player walks through a
// checkpoint, a money pickup, a gem and into a reward zone.
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"
#include "engine/core/world.h"
#include "engine/tests/log_problems.h"
#include "engine/ui/text.h"
#include "game/progress/point.h"
#include "game/progress/save.h"
#include "game/tests/progress_hud.h"
#include "game/tests/walk_to.h"

using namespace engine;

namespace {

// Drives one player through a loaded street and checks what the walk leaves in Save, Point, the
// texts and the settings store. Starting values go into the settings before the scene loads, so
// the Save in the scene begins with 100 money and 15 missions. The walk then moves along z in
// steps of 0.1, and the panel is sampled after each step.
TEST(ProgressStreet, WalkingThroughPaysCountsAndShowsTheRewardPanel) {
    World world{ProgressHud::config()};
    world.settings().set_int("money", 100);
    world.settings().set_int("mission", 15);
    world.scenes().load("progress_street");
    world.step(0.02f);
    ASSERT_EQ(problems(world), "");
    SceneObject& player = *world.find("Player");
    SceneObject& panel = *world.find_path("RewardPanel");
    Save& save = *Save::save;

    EXPECT_EQ(save.money, 100);
    EXPECT_FLOAT_EQ(world.find("Marker")->transform().local_position().x, 198);  // all missions done
    bool panel_seen = false;
    for (float z = 0; z <= 20; z += 0.1f) {
        walk_to(world, player, {0, 0, z});
        panel_seen = panel_seen || panel.active_self();
    }
    EXPECT_TRUE(panel_seen);
    EXPECT_TRUE(panel.active_self());  // still standing in the zone
    EXPECT_EQ(Point::inst->point, 1);
    // The walk adds 1000 in total to the starting 100, and the text checked below shows the same
    // 1100 with a thousands separator.
    EXPECT_EQ(save.money, 1100);
    EXPECT_EQ(save.gem, 1);
    EXPECT_EQ(world.find("Cash"), nullptr);
    EXPECT_EQ(world.find("Gem"), nullptr);
    EXPECT_EQ(world.find("MoneyText")->get_component<Text>()->text, "1,100");
    EXPECT_EQ(world.find("PointText")->get_component<Text>()->text, "1");
    EXPECT_EQ(world.settings().get_int("gem"), 1);

    // Jumping to z = 30 takes the player out of the zone without walking; the panel is checked
    // after two further steps.
    player.transform().set_position({0, 0, 30});
    world.step(0.02f);
    world.step(0.02f);
    EXPECT_FALSE(panel.active_self());
    EXPECT_EQ(problems(world), "");
}

}  // namespace
