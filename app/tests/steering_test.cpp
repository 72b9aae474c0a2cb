// The steering commands on a fixture: flat ground with a wall, a player who
// walks by a camera turned 30 degrees off the world's axes, a car to get into
// by its button and a helicopter in flight.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "app/steering.h"
#include "app/tests/app_fixtures.h"
#include "app/tests/run_quarnel.h"
#include "engine/core/scene_manager.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/physics/rigidbody.h"

using namespace quarnel;
using engine::Vec3;

namespace {

// Takes its object away once it has walked past z, as a door into another
// scene does.
struct VanishAt : engine::Behaviour {
    float z = 0;
    // Switches off the object it sits on, so the check is made after each frame's movement until z
    // is passed and the walker is gone.
    void on_frame() override {
        if (transform().position().z > z) object().set_active(false);
    }
};

// Shows its target once its object has walked past x, towards -x.
struct ShowPast : engine::Behaviour {
    float x = 0;
    engine::SceneObject* target = nullptr;
    // Once past x it sets the target active again in each frame. The target has to be set before
    // the object gets there, as it is used without a check.
    void on_frame() override {
        if (transform().position().x < x) target->set_active(true);
    }
};

// The constructor loads the scene and runs one frame before a test's body starts, so the tests can
// look up its objects straight away. The world, the runner and the transcript last for one test,
// and each run call goes on from where the last one left the scene.
struct Steering : ::testing::Test {
    engine::World world{{steering_content, {}, 1}};
    std::ostringstream transcript;
    ScriptRunner runner{world, 0.02, transcript};

    Steering() {
        world.scenes().load("Steering");
        runner.run_frames(1);
    }
    void run(const std::string& text) {
        // Parsed as input-only, so these tests have to steer by input: a `move` or `set` line
        // would be refused here.
        script::Script s = script::parse(text, {.input_only = true});
        ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
        runner.run(s.commands);
    }
    // The path has to name an object that exists, since the result is used unchecked. A path can
    // change during a test: once in the car, the player is found at Car/Player.
    Vec3 at(const char* path) { return world.find_path(path)->transform().position(); }
    float level_distance(Vec3 a, Vec3 b) { return engine::distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

}  // namespace

TEST_F(Steering, WalkingGetsThereByTheCameraRelativeAxesAndLetsGo) {
    // Straight ahead along +z is half left and mostly forward for a camera
    // turned 30 degrees right.
    const steering::Look look = steering::look(world, script::SteerKind::walk, {0, 0, 10});
    ASSERT_EQ(look.hands.size(), 2u);
    EXPECT_EQ(look.hands[0].axis, "Horizontal");
    EXPECT_NEAR(look.hands[0].value, -0.5f, 1e-4);
    EXPECT_EQ(look.hands[1].axis, "Vertical");
    EXPECT_NEAR(look.hands[1].value, 0.8660f, 1e-4);
    EXPECT_FLOAT_EQ(look.distance, 10);

    // The extra frame runs with the axes let go, and after it the body must have no speed left.
    run("walk-to 0 10\n"
        "frames 1\n");
    EXPECT_LE(level_distance(at("Player"), {0, 0, 10}), 0.5f);
    EXPECT_EQ(world.input().axis("Horizontal"), 0);
    EXPECT_EQ(world.input().axis("Vertical"), 0);
    EXPECT_EQ(world.find_path("Player")->get_component<engine::Rigidbody>()->velocity.length(), 0) << "at rest";
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    EXPECT_NE(transcript.str().find("reached after "), std::string::npos) << transcript.str();
}

TEST_F(Steering, AWallStopsAWalkUntilTheTimeOutAndWaypointsGoRoundIt) {
    // The last number is the time allowed, in seconds. The player is held short of the wall at
    // about z = 19.2, and the search text stops there so that further digits don't matter.
    run("walk-to 0 25 5\n");
    EXPECT_EQ(runner.failures(), 1);
    EXPECT_NE(transcript.str().find("FAILED line 1: walk-to 0 25 5: not there after 5.00 s of walking: at (0, 0, 19.2"),
              std::string::npos)
        << transcript.str();
    // Goes round from where the player got stuck: sideways to x = 4, past the wall there, then
    // back to x = 0 behind it. The failure count has to stay at the 1 from before.
    run("walk-to 4 19\n"
        "walk-to 4 22\n"
        "walk-to 0 25\n");
    EXPECT_EQ(runner.failures(), 1) << transcript.str();
    EXPECT_LE(level_distance(at("Player"), {0, 0, 25}), 0.5f);
}

TEST_F(Steering, DrivingTakesTheCarTheDriverSitsIn) {
    // The player walks up to the car before pressing its button, as a vehicle needs a driver
    // before `drive-to` works. From (40, 40) the second target lies back towards -z, so the car
    // has to turn as well as drive on.
    run("walk-to 8 0\n"
        "press Canvas/GetIn\n"
        "drive-to 40 40\n"
        "drive-to 60 -10\n");
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    EXPECT_LE(level_distance(at("Car"), {60, 0, -10}), 3.0f);
    auto& car = *world.find_path("Car")->get_component<engine::DrivableVehicle>();
    EXPECT_LT(car.speed(), car.max_speed / 2) << "it slowed down to arrive";
}

TEST_F(Steering, FlyingClimbsTurnsAndGetsThereInSpace) {
    run("fly-to -30 25 0\n");
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    // Height counts here, unlike in the level distance used for walking and driving.
    EXPECT_LE(engine::distance(at("Heli"), {-30, 25, 0}), 3.0f);
}

TEST_F(Steering, FollowingTheArrowGoesTheWayItPointsUntilTheObjectShows) {
    engine::SceneObject& arrow = world.create_object("Arrow");
    arrow.set_tag("GuideArrow");
    arrow.transform().set_euler_angles({10, 270, 0});  // towards -x, a little down: the way is level
    engine::SceneObject& there = world.create_object("There");
    there.set_active(false);
    // The sign sits on the player itself, so There appears when the player passes x = -6, and that
    // is what ends the step before its 10 seconds are up.
    auto& sign = world.find_path("Player")->add_component<ShowPast>();
    sign.x = -6;
    sign.target = &there;
    run("follow-arrow walk There 10\n"
        "frames 1\n");
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    EXPECT_LT(at("Player").x, -6);
    EXPECT_NEAR(at("Player").z, 0, 0.1f) << "straight along the arrow";
    EXPECT_EQ(world.input().axis("Vertical"), 0) << "let go";
    EXPECT_NE(transcript.str().find("'There' active"), std::string::npos) << transcript.str();

    // The player still stands past -6, so ShowPast would show There again in the next frame. The
    // step has to fail for the missing arrow before that could end it as a success.
    there.set_active(false);
    arrow.set_active(false);
    run("follow-arrow walk There 10\n");
    EXPECT_NE(
        transcript.str().find(
            "FAILED line 1: follow-arrow walk There 10: no guide arrow shows: nothing active is tagged \"GuideArrow\""),
        std::string::npos)
        << transcript.str();
}

TEST_F(Steering, WithNothingToSteerTheStepFailsSayingWhy) {
    world.find_path("Heli")->get_component<engine::HelicopterController>()->set_enabled(false);
    struct Case {
        const char* line;
        const char* reason;
    };
    const Case cases[] = {
        {"drive-to 1 1", "nobody drives a vehicle: get in first"},
        {"fly-to 1 1 1", "no helicopter is flown: none has an enabled HelicopterController"},
    };
    for (const Case& c : cases) {
        transcript.str("");
        run(std::string(c.line) + "\n");
        EXPECT_NE(transcript.str().find(std::string("FAILED line 1: ") + c.line + ": " + c.reason), std::string::npos)
            << transcript.str();
    }
    // Comes last because getting in gives the car a driver, which would undo the first case. In
    // the car the player's CharacterInput is off, so `walk-to` fails with a reason instead of
    // waiting for its time to run out.
    run("walk-to 8 0\n"
        "press Canvas/GetIn\n"
        "walk-to 0 0\n");
    EXPECT_NE(transcript.str().find(
                  "walk-to 0 0: 'Car/Player' has no enabled CharacterInput: the move axes would not move it"),
              std::string::npos)
        << transcript.str();
}

TEST_F(Steering, AWalkerThatGoesAwayOnTheWayEndsTheStepSayingWhen) {
    world.find_path("Player")->add_component<VanishAt>().z = 5;
    run("walk-to 0 10\n");
    // At about 4 units a second, 5 units take about 1.25 s. The message is checked in two pieces
    // so that the digits after 1.2 stay open.
    EXPECT_NE(transcript.str().find("FAILED line 1: walk-to 0 10: gone after 1.2"), std::string::npos)
        << transcript.str();
    EXPECT_NE(transcript.str().find(" s of walking: no active object tagged \"Player\" to walk"), std::string::npos);
}

TEST(SteeringPlay, TheSameScriptGivesTheSameTranscriptTwice) {
    TempFolder folder;
    const auto script = folder.write("steer.script",
                                     "input-only\n"
                                     "walk-to 8 0\n"
                                     "press Canvas/GetIn\n"
                                     "drive-to 40 40\n"
                                     "press Canvas/GetOut\n"
                                     "walk-to 45 40\n"
                                     "fly-to 0 20 60\n");
    std::string transcripts[2];
    for (std::string& transcript : transcripts) {
        // Both runs are given the same data folder, so the second starts with whatever the first
        // left there and still has to print the same text. An exit code of 0 is required of both,
        // so two equal failures don't pass.
        const ProgramRun run =
            run_quarnel({"play", "--content", steering_content.string(), "--scene", "Steering", "--data-dir",
                         (folder.path() / "data").string(), "--script", script.string()});
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        transcript = run.out;
    }
    EXPECT_EQ(transcripts[0], transcripts[1]);
    // Makes sure the compared text includes the line with the world's hash, not just the lines for
    // the steps.
    EXPECT_NE(transcripts[0].find("world hash "), std::string::npos);
}
