// A checkpoint mission played through a small scene: offered at its start
// zone, started, run along a route of three checkpoints, rewarded, and hidden
// once the scene loads again; a second zone offers nothing meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/missions/checkpoint_controller.h"
#include "game/missions/checkpoint_mission.h"
#include "game/progress/point.h"
#include "game/progress/save.h"
#include "game/tests/error_free_scene.h"
#include "game/tests/walk_to.h"

using namespace engine;

namespace {

// Plays missions in the loaded scene "missions_route" and checks what the player would see and
// what is saved. The fixture loads the scene and steps one frame, then finds objects by path,
// moves the player into zones and invokes mission operations by name. Results are read from the
// scene, the log and the shared Save::save. Entering a zone offers its mission, starting it sets
// ind_panel, which keeps other zones quiet, and taking the reward clears that flag and marks the
// mission done.
constexpr float checkpoint_frame = 0.02f;

struct RouteScene : ErrorFreeScene {
    void SetUp() override { load(); }

    // Also called in the middle of a test to load the scene again in the same world; the frame
    // lets the new components run before anything is checked.
    void load() {
        world.scenes().load("missions_route");
        world.step(checkpoint_frame);
    }
    // Throws with the path, so a renamed or missing object fails the test by name instead of
    // through a null pointer.
    SceneObject& at(const char* path) const {
        SceneObject* o = world.find_path(path);
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    bool shown(const char* path) const { return at(path).active_in_hierarchy(); }
    CheckpointMission& mission(const char* zone) const { return *at(zone).get_component<CheckpointMission>(); }
    // Calls the operation directly on the zone's mission, so it works whether or not the panel is
    // showing, and a reward can be taken without running the route.
    void press(const char* zone, const char* operation) { world.invoke(mission(zone), operation); }
    void walk_to(const char* path) { walk_to(at(path).transform().position()); }
    // The leading :: is needed: inside the struct the plain name finds these members and hides the
    // free function.
    void walk_to(Vec3 place) { ::walk_to(world, at("Player"), place, checkpoint_frame); }
    int counter() const { return at("Player").get_component<Point>()->point; }
    SceneObject* aimed_at() const { return at("Arrow").get_component<LookAtTargetController>()->Target.try_get(); }
    Vec3 arrow_heading() const { return at("Arrow").transform().forward(); }
    Vec3 direction_to(const char* path) const {
        return (at(path).transform().position() - at("Arrow").transform().position()).normalized();
    }
    // An entry stands for itself and its repeats, so three equal messages held as one entry with
    // repeats 2 count as 1 + 2 = 3.
    std::size_t lines_equal_to(std::string_view text) {
        std::size_t n = 0;
        for (const LogLine& line : world.log().lines()) n += line.text == text ? 1 + line.repeats : 0;
        return n;
    }
    bool highlighted(const char* path) const { return at(path).get_component<Animator>()->get_bool("play"); }
};

}  // namespace

TEST_F(RouteScene, MissionIsOfferedStartedRunAndRewarded) {
    EXPECT_FALSE(shown("Hud/InfoPanel1"));
    walk_to("Zone1");
    EXPECT_TRUE(shown("Hud/InfoPanel1"));

    press("Zone1", "StartMission");
    EXPECT_TRUE(Save::save->ind_panel);
    EXPECT_FALSE(shown("Hud/InfoPanel1"));
    EXPECT_TRUE(shown("Arrow"));
    EXPECT_TRUE(shown("Hud/CheckpointPanel"));
    EXPECT_TRUE(shown("Hud/CheckpointText"));
    EXPECT_TRUE(shown("Route1"));

    const char* route[] = {"Checkpoint1", "Checkpoint2", "Checkpoint3"};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(route[n]);
        for (int other = 0; other < 3; ++other) EXPECT_EQ(shown(route[other]), other == n);
        EXPECT_EQ(aimed_at(), &at(route[n]));
        // The target changes at once, but the arrow turns during a frame, so its heading is
        // compared after this step.
        world.step(checkpoint_frame);
        EXPECT_NEAR(dot(arrow_heading(), direction_to(route[n])), 1.0f, 1e-5f);
        walk_to(route[n]);
        EXPECT_EQ(counter(), n + 1);
    }
    // Three of each for three checkpoints: a handler subscribed twice would push the counts
    // higher.
    EXPECT_EQ(lines_equal_to("Activate"), 3u);
    EXPECT_EQ(lines_equal_to("[CheckpointController.CheckpointActivated on 'Route1']"), 3u);
    EXPECT_FALSE(shown("Arrow"));
    for (const char* c : route) EXPECT_FALSE(shown(c));

    walk_to("RewardZone");
    EXPECT_TRUE(shown("Hud/RewardPanel1"));
    press("Zone1", "GetReward1");
    Save& save = *Save::save;
    EXPECT_FALSE(save.ind_panel);
    EXPECT_EQ(save.money, 500);
    EXPECT_EQ(save.gem, 5);
    EXPECT_EQ(save.mis1, 1);
    EXPECT_EQ(save.mis4, 0);
    EXPECT_EQ(save.mission_int, 1);
    // One finished mission moves the marker one fifteenth of its 396 units: -198 + 26.4 = -171.6.
    EXPECT_NEAR(at("Hud/Marker").transform().local_position().x, -198 + 396.0f / 15, 1e-3f);
    EXPECT_EQ(counter(), 0);
    EXPECT_TRUE(highlighted("Hud/Money"));
    EXPECT_TRUE(highlighted("Hud/Gems"));
    EXPECT_EQ(at("Zone1/Effect").get_component<AudioSource>()->play_count(), 1);
    for (const char* gone : {"Arrow", "Hud/CheckpointPanel", "Hud/CheckpointText", "Hud/RewardPanel1", "Route1",
                             "Zone1/Mission1", "Zone1/Sign1"})
        EXPECT_FALSE(shown(gone)) << gone;

    // No guard of its own: a second press pays again.
    press("Zone1", "GetReward1");
    EXPECT_EQ(save.money, 1000);
    EXPECT_EQ(save.mission_int, 2);
}

TEST_F(RouteScene, RewardsNearTheLimitStopAtTheLargestBalance) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    Save& save = *Save::save;
    // Each value is closer to the limit than its reward of 500, 5 or 1, so plain addition would
    // overflow a signed 32-bit integer.
    save.money = largest - 100;
    save.gem = largest - 1;
    save.mission_int = largest;
    press("Zone1", "GetReward1");
    EXPECT_EQ(save.money, largest);
    EXPECT_EQ(save.gem, largest);
    EXPECT_EQ(save.mission_int, largest);
}

TEST_F(RouteScene, FinishedMissionStaysHiddenAfterAReload) {
    walk_to("Zone1");
    press("Zone1", "StartMission");
    press("Zone1", "GetReward1");
    // Out of the zone first: unloading ends the player's trigger contacts, and
    // the zone would hear its exit after its panel was already gone.
    walk_to(Vec3{0, 0, -50});  // the progress reaches the store

    // The flags checked below come through the load, after which Save::save is read afresh.
    load();
    EXPECT_EQ(Save::save->mis1, 1);
    EXPECT_FALSE(Save::save->ind_panel);
    EXPECT_FALSE(shown("Zone1/Mission1"));
    EXPECT_FALSE(shown("Zone1/Sign1"));
    // The other mission was never rewarded, so the reload must leave it on offer.
    EXPECT_TRUE(shown("Zone4/Mission4"));
    EXPECT_TRUE(shown("Zone4/Sign4"));
    // The zone itself stays, and its handlers do not look at the flag.
    walk_to("Zone1");
    EXPECT_TRUE(shown("Hud/InfoPanel1"));
}

TEST_F(RouteScene, NoZoneOffersItsMissionWhileAnotherRuns) {
    walk_to("Zone1");
    press("Zone1", "StartMission");
    walk_to("Zone4");
    EXPECT_FALSE(shown("Hud/InfoPanel4"));
    // The zone did not show this panel, so it is turned on by hand to give the exit something to
    // hide.
    at("Hud/InfoPanel4").set_active(true);
    walk_to(Vec3{0, 0, -50});  // leaving hides the panel whether or not a mission runs
    EXPECT_FALSE(shown("Hud/InfoPanel4"));

    // The reward clears the running flag. The player is outside by now, so walking back makes a
    // fresh entry, and this time the panel appears.
    press("Zone1", "GetReward1");
    walk_to("Zone4");
    EXPECT_TRUE(shown("Hud/InfoPanel4"));
}

TEST_F(RouteScene, MissionWithoutCounterPanelsLeavesThemAlone) {
    walk_to("Zone4");
    press("Zone4", "StartMission");
    EXPECT_TRUE(shown("Arrow4"));
    EXPECT_TRUE(shown("Route4"));
    EXPECT_FALSE(shown("Hud/CheckpointPanel"));
    EXPECT_FALSE(shown("Hud/CheckpointText"));

    // Both panels are turned on by hand, so the checks below can tell a panel that was left alone
    // from one that was hidden.
    at("Hud/CheckpointPanel").set_active(true);
    at("Hud/RewardPanel4").set_active(true);
    press("Zone4", "GetReward4");
    EXPECT_TRUE(shown("Hud/CheckpointPanel"));
    for (const char* gone : {"Arrow4", "Hud/RewardPanel4", "Route4", "Zone4/Mission4", "Zone4/Sign4"})
        EXPECT_FALSE(shown(gone)) << gone;
    EXPECT_EQ(Save::save->mis4, 1);
    EXPECT_EQ(Save::save->money, 100);
}
