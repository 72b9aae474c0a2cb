// The checkpoint route, its single subscription and the guide arrow.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "game/missions/checkpoint_controller.h"

using namespace engine;

namespace {

// Drives a checkpoint route by calling goal() on its checkpoints, with no player or zone involved.
// Activating the route object starts the run: the controller shows the first checkpoint,
// subscribes to its event and aims the arrow at it, and each goal() moves all three on to the
// next. These changes happen within the call, so the route tests read them without stepping the
// world. The arrow's turning does need frames, and the GuideArrow tests step for it.
constexpr float route_frame = 1.0f / 50;

// The world is declared first because the members after it are created in it.
struct Route {
    World world;
    SceneObject& arrow_object = world.create_object("Arrow");
    LookAtTargetController& arrow = arrow_object.add_component<LookAtTargetController>();
    SceneObject& route_object = world.create_object("Route");
    CheckpointController* route = nullptr;
    std::vector<Checkpoint*> checkpoints;

    explicit Route(int count) {
        // The route must be inactive while it is put together: activation starts the run, which
        // needs the list and the arrow already set.
        route_object.set_active(false);
        for (int n = 0; n < count; ++n) {
            SceneObject& o = world.create_object("Checkpoint" + std::to_string(n));
            o.set_tag("checkpoint");
            // The checkpoints stand at x = 10, 20, 30 and so on, all at z = 20, while the arrow
            // stays at the origin.
            o.transform().set_position({10.0f * static_cast<float>(n + 1), 0, 20});
            checkpoints.push_back(&o.add_component<Checkpoint>());
        }
        route = &route_object.add_component<CheckpointController>();
        for (Checkpoint* c : checkpoints) route->CheckpointsList.push_back(c);
        route->Arrow = arrow;
    }

    bool shown(int n) const { return checkpoints[static_cast<std::size_t>(n)]->object().active_self(); }
    std::size_t handlers(int n) const { return checkpoints[static_cast<std::size_t>(n)]->CheckpointActivated.size(); }
    SceneObject* aimed_at() const { return arrow.Target.try_get(); }
};

}  // namespace

TEST(Route, ShowsOnlyTheDueCheckpointAndAimsTheArrowAtIt) {
    Route r(3);
    r.route_object.set_active(true);
    EXPECT_EQ(r.route->CheckpointId, 0);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        for (int other = 0; other < 3; ++other) {
            EXPECT_EQ(r.shown(other), other == n);
            EXPECT_EQ(r.handlers(other), other == n ? 1u : 0u);
        }
        EXPECT_EQ(r.aimed_at(), &r.checkpoints[static_cast<std::size_t>(n)]->object());
        EXPECT_EQ(r.route->CurrentCheckpoint.try_get(), r.checkpoints[static_cast<std::size_t>(n)]);
        r.checkpoints[static_cast<std::size_t>(n)]->goal();
        // The checkpoint just passed can no longer move the route on.
        r.checkpoints[static_cast<std::size_t>(n)]->goal();
        // Two calls of goal() advance the route by one, because the first already removed the
        // handler.
        EXPECT_EQ(r.route->CheckpointId, n + 1);
    }
    for (int n = 0; n < 3; ++n) {
        EXPECT_FALSE(r.shown(n));
        EXPECT_EQ(r.handlers(n), 0u);
    }
    EXPECT_FALSE(r.arrow_object.active_self());
    // The finish hides the last checkpoint but leaves it as the current one.
    EXPECT_EQ(r.route->CurrentCheckpoint.try_get(), r.checkpoints[2]);
}

TEST(Route, ReactivatingRestartsAtTheFirstCheckpoint) {
    Route r(3);
    r.route_object.set_active(true);
    // Checkpoint 1 is now due, so the restart has a subscription to drop; the handler counts below
    // show that it did, and that checkpoint 0 was not subscribed twice.
    r.checkpoints[0]->goal();
    r.route_object.set_active(false);
    r.route_object.set_active(true);
    EXPECT_EQ(r.route->CheckpointId, 0);
    EXPECT_TRUE(r.shown(0));
    EXPECT_FALSE(r.shown(1));
    EXPECT_FALSE(r.shown(2));
    EXPECT_EQ(r.handlers(0), 1u);
    EXPECT_EQ(r.handlers(1), 0u);
    EXPECT_EQ(r.aimed_at(), &r.checkpoints[0]->object());
}

TEST(Route, RestartAfterTheFinishLeavesTheArrowToTheMission) {
    Route r(1);
    r.route_object.set_active(true);
    r.checkpoints[0]->goal();
    EXPECT_FALSE(r.shown(0));
    EXPECT_FALSE(r.arrow_object.active_self());
    EXPECT_EQ(r.route->CheckpointId, 1);
    r.route_object.set_active(false);
    r.route_object.set_active(true);
    EXPECT_TRUE(r.shown(0));
    EXPECT_EQ(r.handlers(0), 1u);
    // The restart aims the route again but does not show the arrow that the finish hid; whoever
    // starts the mission has to do that.
    EXPECT_FALSE(r.arrow_object.active_self());
}

namespace {

// Counts the times its object is shown.
struct Shown : Behaviour {
    int times = 0;
    void on_enable() override { ++times; }
};

}  // namespace

TEST(Route, WithAFinishTheRewardZoneShowsOnlyAfterTheLastCheckpointAndTheArrowTurnsToIt) {
    Route r(3);
    SceneObject& reward_zone = r.world.create_object("RewardZone");
    SceneObject& flash = r.world.create_object("Flash");
    Shown& flashes = flash.add_component<Shown>();
    flash.set_active(false);
    // Clears what was counted during setup, so that the first checkpoint reads as 1.
    flashes.times = 0;
    r.route->Finish = reward_zone;
    r.route->Reached = flash;
    r.route_object.set_active(true);
    EXPECT_FALSE(reward_zone.active_self());
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(reward_zone.active_self());
        r.checkpoints[static_cast<std::size_t>(n)]->goal();
        EXPECT_TRUE(flash.active_self());
        // on_enable does not run for an object that is already active, so a rising count shows
        // that the flash is turned off and on again.
        EXPECT_EQ(flashes.times, n + 1);  // each checkpoint shows it afresh
    }
    EXPECT_TRUE(reward_zone.active_self());
    // Without a Finish the arrow is hidden at the end of the route; with one it stays and leads on
    // to the reward.
    EXPECT_TRUE(r.arrow_object.active_self());
    EXPECT_EQ(r.aimed_at(), &reward_zone);
    EXPECT_EQ(r.handlers(2), 0u);
    // a new run hides it again until its route is run once more
    r.route_object.set_active(false);
    r.route_object.set_active(true);
    EXPECT_FALSE(reward_zone.active_self());
    EXPECT_EQ(r.aimed_at(), &r.checkpoints[0]->object());
}

TEST(Route, EmptyRouteChangesNothing) {
    Route r(0);
    SceneObject& elsewhere = r.world.create_object("Elsewhere");
    // A target set beforehand shows that an empty route leaves the arrow's aim alone instead of
    // clearing it.
    r.arrow.Target = elsewhere;
    r.route_object.set_active(true);
    EXPECT_EQ(r.aimed_at(), &elsewhere);
    EXPECT_FALSE(r.route->CurrentCheckpoint);
    EXPECT_EQ(r.route->CheckpointId, 0);
}

TEST(Route, DestroyedCheckpointEndsTheRestartAndIsLogged) {
    Route r(2);
    // The list keeps its entry for the destroyed checkpoint. The restart stops on reaching it, so
    // no checkpoint becomes current, although the first one still exists.
    r.world.destroy_now(r.checkpoints[1]->object());
    r.route_object.set_active(true);
    EXPECT_TRUE(r.world.log().contains("MissingReference"));
    EXPECT_FALSE(r.route->CurrentCheckpoint);
}

namespace {

float degrees_between(Quat a, Quat b) { return angle_between(a, b); }

}  // namespace

TEST(GuideArrow, SnapsToFaceTheTargetWhenNotSmooth) {
    Route r(1);
    r.arrow.smooth = false;
    r.route_object.set_active(true);
    r.world.step(route_frame);
    Vec3 facing = r.arrow_object.transform().forward();
    Vec3 wanted = (r.checkpoints[0]->transform().position() - r.arrow_object.transform().position()).normalized();
    EXPECT_NEAR(dot(facing, wanted), 1.0f, 1e-5f);
}

TEST(GuideArrow, TurnsByFrameTimeTimesDamping) {
    Route r(1);
    r.route_object.set_active(true);
    const Quat start = r.arrow_object.transform().rotation();
    // The arrow is at the origin, so the checkpoint's position is also the direction to it.
    const Quat wanted = Quat::look_rotation(r.checkpoints[0]->transform().position(), Vec3::up());
    // From +z to (10, 0, 20) is about 26.57 degrees; one frame covers the share 0.02 * damping of
    // that.
    const float total = degrees_between(start, wanted);
    r.world.step(route_frame);
    const float turned = degrees_between(start, r.arrow_object.transform().rotation());
    EXPECT_NEAR(turned, total * route_frame * r.arrow.damping, 0.05f);
    // Each frame turns by a share of the angle still left, so the arrow closes in ever more
    // slowly; 200 frames are 4 seconds.
    for (int n = 0; n < 200; ++n) r.world.step(route_frame);
    EXPECT_LT(degrees_between(r.arrow_object.transform().rotation(), wanted), 0.01f);
}

TEST(GuideArrow, HoldsStillWhilePausedOrWithoutTarget) {
    Route r(1);
    // At time scale 0 a frame lasts no time, so the share to turn is zero even though a target is
    // set.
    r.world.time().set_time_scale(0);
    r.route_object.set_active(true);
    r.world.step(route_frame);
    EXPECT_EQ(r.arrow_object.transform().rotation(), Quat::identity());
    r.world.time().set_time_scale(1);
    // The target is removed before the first unpaused frame, so the arrow must still have its
    // starting rotation afterwards.
    r.arrow.Target.reset();
    r.world.step(route_frame);
    EXPECT_EQ(r.arrow_object.transform().rotation(), Quat::identity());
}
