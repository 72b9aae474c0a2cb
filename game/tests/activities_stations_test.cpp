/*
 * Exercises the two free-weight stations and the bench of the gym: which controls appear, what the
 * animator's "fit" number becomes, when walking is frozen and when gems are paid. Most tests
 * follow one path, from walking in through pressing start and letting time run to pressing stop,
 * and compare the scene after each step. The stations share the jump button, the gem payer and the
 * player's animator, so a test that goes through several of them leaves each one before the next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/activities/weight_station.h"
#include "game/tests/activities_gym.h"
#include "game/tests/walk_to.h"

using namespace engine;

namespace {

// The place is where the player is put down to trigger the station, and the start control is the
// scene path of what should then appear.
struct Station {
    const char* name;
    Vec3 place;
    const char* start_control;
};

const Station barbell{"fit1", {20, 0, 0}, "Canvas/BarbellStart"};
const Station dumbbells{"fit2", {30, 0, 0}, "Canvas/DumbbellStart"};
const Station bench{"fit3", {40, 0, 0}, "Canvas/BenchPanel"};

// The equipment of a free-weight station, at rest and in the player's hands.
struct WeightRow {
    // The fit value is what the animator holds while the exercise runs; 0 means none is running.
    Station station;
    const char* stop;
    int fit;
    const char* resting;
    std::vector<const char*> held;
};

const WeightRow weight_rows[] = {
    {barbell, "Canvas/BarbellStop", 1, "BarbellRack", {"Player/BarbellInHands"}},
    {dumbbells, "Canvas/DumbbellStop", 2, "DumbbellRack", {"Player/DumbbellLeft", "Player/DumbbellRight"}},
};

using Stations = GymScene;

TEST_F(Stations, TheStartControlReplacesTheJumpButtonWhileTheTargetStandsInTheVolume) {
    // The log has to be clean before the stranger comes in, so that the check at the end speaks
    // for this test alone.
    ASSERT_EQ(problems(world), "");
    // Someone tagged as the player character, but not its trigger object.
    SceneObject& stranger = world.create_object("Stranger");
    stranger.set_tag("Player");
    stranger.add_component<BoxCollider>();
    // A kinematic body stays where it is put, so the stranger moves just when the test moves it.
    stranger.add_component<Rigidbody>().is_kinematic = true;

    for (const Station& s : {barbell, dumbbells, bench}) {
        SCOPED_TRACE(s.name);
        EXPECT_FALSE(shown(s.start_control));
        ::walk_to(world, stranger, s.place, frame);
        EXPECT_FALSE(shown(s.start_control));
        EXPECT_TRUE(shown("Canvas/JumpButton"));

        walk_to(s.place);
        EXPECT_TRUE(shown(s.start_control));
        EXPECT_FALSE(shown("Canvas/JumpButton"));
        walk_to(outside);
        EXPECT_FALSE(shown(s.start_control));
        EXPECT_TRUE(shown("Canvas/JumpButton"));
        // The stranger is still in the volume up to here; the step taken by the next walk
        // registers that it has left.
        stranger.transform().set_position(outside);
    }
    EXPECT_EQ(problems(world), "");
}

TEST_F(Stations, StartAndStopSwapEquipmentFreezeWalkingAndPayOnlyMeanwhile) {
    for (const WeightRow& row : weight_rows) {
        SCOPED_TRACE(row.station.name);
        walk_to(row.station.place);
        press(row.station.start_control);
        EXPECT_EQ(animator().get_int("fit"), row.fit);
        EXPECT_FALSE(shown(row.station.start_control));
        EXPECT_TRUE(shown(row.stop));
        EXPECT_FALSE(can_walk());
        EXPECT_FALSE(shown(row.resting));
        for (const char* piece : row.held) EXPECT_TRUE(shown(piece)) << piece;
        EXPECT_TRUE(shown("GemPayer"));

        // Three seconds of one payment a second give 2 or 3 gems, depending on how the animation
        // events fall against the measured span, hence a range and not an exact number.
        const int before = gems();
        run_seconds(3);
        EXPECT_GE(gems() - before, 2);  // one a second
        EXPECT_LE(gems() - before, 3);

        press(row.stop);
        EXPECT_EQ(animator().get_int("fit"), 0);
        EXPECT_TRUE(shown(row.station.start_control));
        EXPECT_FALSE(shown(row.stop));
        EXPECT_TRUE(can_walk());
        EXPECT_TRUE(shown(row.resting));
        for (const char* piece : row.held) EXPECT_FALSE(shown(piece)) << piece;
        EXPECT_FALSE(shown("GemPayer"));

        // The count is taken again after the stop, so the next three seconds must add nothing at
        // all.
        const int after = gems();
        run_seconds(3);
        EXPECT_EQ(gems(), after);
        walk_to(outside);
    }
    EXPECT_EQ(problems(world), "");
}

TEST_F(Stations, PayNearTheLimitStopsAtTheLargestGemCount) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    // One below the limit, the first payment reaches 2147483647 and the later ones within the
    // three seconds must neither pass it nor wrap to a negative number.
    Save::save->gem = largest - 1;
    walk_to(barbell.place);
    press(barbell.start_control);
    run_seconds(3);
    EXPECT_EQ(gems(), largest);
}

TEST_F(Stations, LeavingWhileExercisingKeepsTheExerciseAndThePayGoing) {
    walk_to(barbell.place);
    press(barbell.start_control);
    // Walking is frozen during the exercise, but the helper puts the player down at a position and
    // needs no input, so the exit still happens.
    walk_to(outside);
    EXPECT_FALSE(shown(barbell.start_control));
    EXPECT_TRUE(shown("Canvas/JumpButton"));
    EXPECT_TRUE(shown("Canvas/BarbellStop"));
    EXPECT_FALSE(can_walk());
    EXPECT_EQ(animator().get_int("fit"), 1);

    const int before = gems();
    run_seconds(3);
    EXPECT_GE(gems() - before, 2);

    // Stopping out here offers the start again; the jump button stays as the exit left it.
    press("Canvas/BarbellStop");
    EXPECT_TRUE(shown(barbell.start_control));
    EXPECT_TRUE(shown("Canvas/JumpButton"));
    EXPECT_TRUE(can_walk());
    EXPECT_FALSE(shown("GemPayer"));
    EXPECT_EQ(problems(world), "");
}

TEST_F(Stations, EveryBenchExerciseSetsItsCameraHeightAndStopSetsTheWalkingOne) {
    // The reference stays valid through the test, and each check below reads the offset as the
    // last press left it.
    const FollowCamera& camera = *object("MainCamera").get_component<FollowCamera>();
    struct Press {
        const char* control;
        int fit;
        float height;
    };
    // Stops stand between the exercises because the panel offers no other exercise while one runs.
    // The last entry has no stop after it: the check behind the loop needs exercise 1 still
    // running.
    const Press presses[] = {
        {"Canvas/BenchPanel/Exercise2", 4, 1.0f}, {"Canvas/BenchStop", 0, 1.7f},
        {"Canvas/BenchPanel/Exercise3", 5, 1.4f}, {"Canvas/BenchStop", 0, 1.7f},
        {"Canvas/BenchPanel/Exercise1", 3, 1.0f},
    };
    walk_to(bench.place);
    EXPECT_FLOAT_EQ(camera.target_offset.y, 2.0f);  // the scene's, until the first exercise
    for (const Press& p : presses) {
        SCOPED_TRACE(p.control);
        press(p.control);
        EXPECT_EQ(animator().get_int("fit"), p.fit);
        EXPECT_FLOAT_EQ(camera.target_offset.y, p.height);
        EXPECT_FLOAT_EQ(camera.target_offset.x, 0.3f);
        EXPECT_FLOAT_EQ(camera.target_offset.z, -0.2f);
        EXPECT_EQ(shown("GemPayer"), p.fit != 0);
        EXPECT_EQ(can_walk(), p.fit == 0);
    }
    // The other exercises are hidden while one runs: switching goes through stop.
    press("Canvas/BenchPanel/Exercise3");
    // The press on the hidden Exercise3 is ignored; had it counted, fit would be 5 and the height
    // 1.4.
    EXPECT_EQ(animator().get_int("fit"), 3);
    EXPECT_FLOAT_EQ(camera.target_offset.y, 1.0f);
}

TEST_F(Stations, OnlyTheBarbellStationAsksForTheBanner) {
    // Ten frames are enough for the request to be answered, and a count of exactly one rules out a
    // second station asking too.
    run_seconds(0.2f);
    EXPECT_EQ(world.log().count("banner shown (unit gym-banner, 320x40 at top)"), 1u);
}

TEST_F(Stations, AMissingPieceOfEquipmentEndsTheStartAtThatStep) {
    // The cast relies on the component registered as "fit2" being a WeightStation; emptying
    // held_second stands for a scene that never assigned the second dumbbell.
    auto& station = static_cast<WeightStation&>(*object("Dumbbells").get_component("fit2"));
    station.held_second.reset();
    walk_to(dumbbells.place);
    press(dumbbells.start_control);

    // What comes before the missing piece has been done and is not rolled back: fit is set,
    // walking is frozen, the rack is hidden and the first dumbbell is in hand.
    EXPECT_EQ(animator().get_int("fit"), 2);
    EXPECT_FALSE(can_walk());
    EXPECT_FALSE(shown("DumbbellRack"));
    EXPECT_TRUE(shown("Player/DumbbellLeft"));
    EXPECT_FALSE(shown("GemPayer"));  // the step after it
    // The log uses the field's scene name, gantel_mob2, and not the C++ member name.
    EXPECT_EQ(world.log().count("MissingReference: fit2.gantel_mob2"), 1u);
}

}  // namespace
