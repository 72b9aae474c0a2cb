/*
 * Checks the fitness moves and the somersault of the gym scene by putting the player into a
 * trigger volume, pressing the buttons this reveals and reading the animator, the position and the
 * button visibility. Rows of a table drive the same sequence for three moves. Each test gets a
 * fresh world from the GymScene fixture, and two of them end by requiring a log without problems.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tests/expect_near.h"
#include "game/tests/activities_gym.h"

using namespace engine;

namespace {

// The volume is where the player must stand to be offered the move; the spot is where starting it
// puts the player.
struct MoveRow {
    const char* name;
    Vec3 volume;
    const char* move_button;
    const char* stop_button;
    const char* parameter;
    Vec3 spot;
};

// The boxing volume holds its spot; the others lie far from theirs.
const MoveRow move_rows[] = {
    {"FitnessBox", {-2.81f, 0.123f, 7.535f}, "Canvas/BoxStart", "Canvas/BoxStop", "Box", {-2.81f, 0.123f, 7.535f}},
    {"FitnessRun", {60, 0, 0}, "Canvas/RunStart", "Canvas/RunStop", "Run", {2.427f, 0.2616f, 35}},
    {"FitnessWalk", {70, 0, 0}, "Canvas/WalkStart", "Canvas/WalkStop", "Walk", {-5.383f, 0.2616f, 35}},
};

using Moves = GymScene;

TEST_F(Moves, AMovePutsThePlayerAtItsSpotFacingBackAndRunsUntilStopped) {
    for (const MoveRow& row : move_rows) {
        SCOPED_TRACE(row.name);
        // A yaw of 70 makes sure the later 180 comes from the move and not from how the player
        // already stood.
        player.transform().set_euler_angles({0, 70, 0});
        // The half unit off centre matters for boxing, whose spot is the centre of its volume:
        // without it the position check would pass even if nothing moved the player.
        walk_to(row.volume + Vec3{0.5f, 0, 0.5f});
        ASSERT_TRUE(shown(row.move_button));
        EXPECT_FALSE(shown(row.stop_button));

        press(row.move_button);
        expect_near(player.transform().position(), row.spot);
        expect_near(player.transform().euler_angles(), {0, 180, 0});
        EXPECT_TRUE(animator().get_bool(row.parameter));
        EXPECT_TRUE(shown(row.stop_button));
        EXPECT_FALSE(shown(row.move_button));

        run_seconds(1);
        expect_near(player.transform().position(), row.spot);
        EXPECT_TRUE(animator().get_bool(row.parameter));

        press(row.stop_button);
        EXPECT_FALSE(animator().get_bool(row.parameter));
        EXPECT_FALSE(shown(row.stop_button));
        run_seconds(0.5f);
        EXPECT_FALSE(shown(row.move_button));  // also for the boxer, who still stands in the volume

        // The start button comes back on an entry, so the player has to leave the volume before
        // walking in again.
        walk_to(outside);
        walk_to(row.volume);
        EXPECT_TRUE(shown(row.move_button));
        walk_to(outside);
    }
    EXPECT_EQ(problems(world), "");
}

TEST_F(Moves, OnlyThePlayerOpensTheMoveButtonButAnythingLeavingHidesIt) {
    SceneObject& ball = world.create_object("Ball");
    ball.add_component<SphereCollider>();
    ball.add_component<Rigidbody>().is_kinematic = true;
    const Vec3 running{60, 0, 0};

    ball.transform().set_position(running);
    world.step(frame);
    EXPECT_FALSE(shown("Canvas/RunStart"));
    walk_to(running);
    EXPECT_TRUE(shown("Canvas/RunStart"));
    // The player is still inside when the ball leaves, yet the button goes.
    ball.transform().set_position(outside);
    world.step(frame);
    EXPECT_FALSE(shown("Canvas/RunStart"));
}

TEST_F(Moves, EachSomersaultPressEndsItThreeSecondsLaterWhateverCameBetween) {
    walk_to({80, 0, 0});
    const Vec3 place = player.transform().position();
    press("Canvas/SaltoButton");
    EXPECT_TRUE(animator().get_bool("Salto"));
    run_seconds(2);
    ASSERT_TRUE(shown("Canvas/SaltoButton"));
    press("Canvas/SaltoButton");

    run_seconds(0.9f);  // 2.9 s after the first press
    EXPECT_TRUE(animator().get_bool("Salto"));
    run_seconds(0.2f);  // 3.1 s after the first, 1.1 s after the second
    EXPECT_FALSE(animator().get_bool("Salto"));

    // The clock reaches 4.0 s here. The first routine has already cleared the flag, so it is set
    // by hand to let the second one, due at 2 + 3 = 5 s, show its effect between 4.9 s and 5.1 s.
    run_seconds(0.9f);
    animator().set_bool("Salto", true);
    run_seconds(0.9f);  // 4.9 s after the first press
    EXPECT_TRUE(animator().get_bool("Salto"));
    run_seconds(0.2f);  // the second press's routine ends it too
    EXPECT_FALSE(animator().get_bool("Salto"));

    EXPECT_TRUE(shown("Canvas/SaltoButton"));
    // Unlike the moves above, the somersault leaves the player where it stood.
    EXPECT_EQ(player.transform().position(), place);
    EXPECT_EQ(problems(world), "");
}

}  // namespace
