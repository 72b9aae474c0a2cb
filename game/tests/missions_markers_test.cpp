// Checkpoints and goal markers reacting to what enters their volumes.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/missions/checkpoint.h"
#include "game/missions/goal.h"

using namespace engine;

namespace {

constexpr float marker_frame = 0.1f;

// Gives each test a fresh world with trigger volumes and bodies to enter them; a test moves a body
// and reads what has changed one step later.
struct Markers : ::testing::Test {
    World world;

    SceneObject& volume(const char* name, const char* tag, Vec3 at) {
        SceneObject& o = world.create_object(name);
        o.set_tag(tag);
        o.transform().set_position(at);
        o.add_component<BoxCollider>().is_trigger = true;
        return o;
    }
    // A kinematic body stays where the test puts it, and z = -100 keeps it clear of the volumes,
    // which the tests place at z = 0, until move() brings it in.
    SceneObject& mover(const char* name, const char* tag) {
        SceneObject& o = world.create_object(name);
        o.set_tag(tag);
        o.transform().set_position({0, 0, -100});
        o.add_component<Rigidbody>().is_kinematic = true;
        o.add_component<BoxCollider>();
        return o;
    }
    // The step after the new position gives the world its chance to notice that a volume was
    // entered or left.
    void move(SceneObject& o, Vec3 to) {
        o.transform().set_position(to);
        world.step(marker_frame);
    }
};

struct RaiseCounter : Behaviour {
    int raised = 0;
    void bump() { ++raised; }
};

}  // namespace

TEST_F(Markers, CheckpointRaisesOnlyForThePlayerAtARealCheckpoint) {
    struct Case {
        const char* checkpoint_tag;
        const char* visitor_tag;
        int raised;
        std::size_t log_lines;
    };
    // Only the first row has both tags right. The third shows that a visitor tagged "Player" does
    // not count, the fourth that the checkpoint tag is case-sensitive.
    const Case cases[] = {
        {"checkpoint", "Target", 1, 2},
        {"Untagged", "Target", 0, 0},
        {"checkpoint", "Player", 0, 0},
        {"Checkpoint", "Target", 0, 0},
    };
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.checkpoint_tag) + " / " + c.visitor_tag);
        // Objects of earlier rows stay in the world, so each row gets its own spot, at x = 10, 20,
        // 30 and 40, where no old volume or visitor can add to its counts.
        x += 10;
        auto& checkpoint = volume("Checkpoint", c.checkpoint_tag, {x, 0, 0}).add_component<Checkpoint>();
        auto& counter = world.create_object("Route").add_component<RaiseCounter>();
        checkpoint.CheckpointActivated.add(Handler::to<&RaiseCounter::bump>(counter, "bump"));
        SceneObject& visitor = mover("Visitor", c.visitor_tag);
        world.log().clear();
        move(visitor, {x, 0, 0});
        EXPECT_EQ(counter.raised, c.raised);
        EXPECT_EQ(world.log().lines().size(), c.log_lines);
        if (c.log_lines) {
            EXPECT_EQ(world.log().lines()[0].text, "Activate");
            EXPECT_EQ(world.log().lines()[1].text, checkpoint.CheckpointActivated.describe());
        }
    }
}

TEST_F(Markers, CheckpointWithoutHandlersOnlyLogs) {
    auto& checkpoint = volume("Checkpoint", "checkpoint", {0, 0, 0}).add_component<Checkpoint>();
    // A direct goal() call writes no log line; the two lines below come from a visitor entering
    // the volume.
    checkpoint.goal();
    EXPECT_TRUE(world.log().lines().empty());
    move(mover("Player", "Target"), {0, 0, 0});
    ASSERT_EQ(world.log().lines().size(), 2u);
    EXPECT_EQ(world.log().lines()[0].text, "Activate");
    EXPECT_EQ(world.log().lines()[1].text, "[]");
}

TEST_F(Markers, GoalFlashesItsPanelAndRevealsTheNextObject) {
    SceneObject& panel = world.create_object("Panel");
    SceneObject& next = world.create_object("Next");
    next.set_active(false);
    auto& arrow = world.create_object("Arrow").add_component<LookAtTargetController>();
    auto& goal = volume("Goal", "Untagged", {0, 0, 0}).add_component<Goal>();
    goal.panel = panel;
    goal.obj = next;
    goal.arrow = arrow;
    SceneObject& ball = mover("Ball", "Udar");
    SceneObject& player = mover("Player", "Target");
    world.step(marker_frame);
    EXPECT_FALSE(panel.active_self());

    move(player, {0, 0, 0});  // only "Udar" scores
    EXPECT_FALSE(panel.active_self());
    EXPECT_FALSE(next.active_self());

    move(ball, {0, 0, 0});
    EXPECT_TRUE(panel.active_self());
    EXPECT_TRUE(next.active_self());
    EXPECT_EQ(arrow.Target.try_get(), &next);

    // A second goal half a second later: the first second still ends the flash.
    for (int n = 0; n < 4; ++n) world.step(marker_frame);
    // The ball must leave before it can enter again. Counting the first scoring frame as 0, four
    // idle frames and these two moves reach frame 6, three more reach 9 with the panel still
    // shown, and frame 10 hides it, one second after the first goal. A timer restarted by the
    // second goal would keep it up until frame 16.
    move(ball, {0, 0, -100});
    move(ball, {0, 0, 0});
    EXPECT_TRUE(panel.active_self());
    for (int n = 0; n < 3; ++n) world.step(marker_frame);
    EXPECT_TRUE(panel.active_self());
    world.step(marker_frame);
    EXPECT_FALSE(panel.active_self());
}
