// The script runner on a world built in code.
#include <gtest/gtest.h>

#include <sstream>

#include "app/sample/heartbeat.h"
#include "app/sample/lamp_switch.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "engine/ui/button.h"

using namespace quarnel;

namespace {

// What the input looked like in each frame.
struct InputProbe : engine::Behaviour {
    // One entry for each frame, in order: the frame's number, then a word for each input that was
    // on.
    std::vector<std::string> seen;
    // Down and up are true for the one frame of the change, while held and the axis last as long
    // as the input does. Writing them all into one string lets a test compare whole frames at
    // once.
    void on_frame() override {
        const engine::Input& in = world().input();
        std::string s = std::to_string(world().time().frame()) + ":";
        if (in.key_down("escape")) s += " down";
        if (in.key("escape")) s += " held";
        if (in.key_up("escape")) s += " up";
        if (in.pointer_button_down()) s += " pointer-down";
        if (in.axis("Horizontal") != 0) s += " axis";
        seen.push_back(s);
    }
};

// The references point to objects and components the world owns, and the runner works on that
// world too. Members are built from top to bottom and destroyed in reverse, so world has to stay
// first and transcript has to stand before runner.
struct ScriptRunnerTest : ::testing::Test {
    engine::World world;
    engine::SceneObject& porch = world.create_object("Porch");
    engine::SceneObject& light = world.create_object("Light");
    engine::SceneObject& shed = world.create_object("Shed");
    LampSwitch& lamp_switch = porch.add_component<LampSwitch>();
    engine::Button& button = porch.add_component<engine::Button>();
    InputProbe& probe = porch.add_component<InputProbe>();
    std::ostringstream transcript;
    ScriptRunner runner{world, 0.02, transcript};

    ScriptRunnerTest() {
        light.set_parent(&porch);
        // A click on Porch and a direct call of toggle end in the same method, so LampSwitch's
        // count adds up both.
        button.add_listener([this] { lamp_switch.toggle(); });
        shed.add_component<Heartbeat>();
        shed.set_active(false);
    }
    // Each call parses a new script, so line numbers start again at 1, but the world and the
    // runner's totals carry on from the call before.
    void run(const char* text) {
        script::Script s = script::parse(text);
        ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
        runner.run(s.commands);
    }
};

}  // namespace

TEST_F(ScriptRunnerTest, KeysPressForOneFrameAndTimeRunsInWholeFrames) {
    run("key press escape\n"
        "axis Horizontal 0.5\n"
        "pointer down 10 20\n"
        "frames 3\n");
    // The press goes down in frame 1 and comes up in frame 2 without a second command. The pointer
    // went down once and reports that in frame 1 alone, while the axis keeps its value until a
    // script changes it.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"1: down held pointer-down axis", "2: up axis", "3: axis"}));
    run("seconds 1\n");
    // The three frames above plus 50 make 53.
    EXPECT_EQ(world.time().frame(), 53u) << "1 s at 0.02 is 50 frames";
    run("seconds 0.03\n");
    // 0.03 / 0.02 is 1.5 frames, rounded up to 2, and 53 + 2 = 55.
    EXPECT_EQ(world.time().frame(), 55u) << "a part of a frame is a whole frame";
    EXPECT_EQ(runner.failures(), 0);
}

TEST_F(ScriptRunnerTest, CommandsReachObjectsByPathAndReferencesByPath) {
    // The press toggles once and turns the light off, and the call toggles again and turns it on,
    // hence the count of 2. In between, `move` reaches the light although it is inactive. The
    // light is moved to y = 2 and expected at 2.0005, so a position may be off by a little.
    run("set Porch LampSwitch lamp \"Porch/Light\"\n"
        "press Porch\n"
        "expect inactive Porch/Light\n"
        "move Porch/Light 1 2 3\n"
        "call Porch LampSwitch toggle\n"
        "expect active Untitled:Porch/Light\n"
        "expect Porch LampSwitch toggles 2\n"
        "expect Porch LampSwitch lamp \"Porch/Light\"\n"
        "expect position Porch/Light 1 2.0005 3\n"
        "expect rotation Porch/Light 0 0 0\n");
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    // Just the six `expect` lines count as expectations. The set, press, move and call lines do
    // not.
    EXPECT_EQ(runner.expectations(), 6);
    EXPECT_EQ(lamp_switch.lamp.try_get(), &light);
    EXPECT_FLOAT_EQ(light.transform().position().y, 2.0f);
}

// Angles compare around the circle, whichever way round they are written.
TEST_F(ScriptRunnerTest, ExpectedRotationsCompareAroundTheCircle) {
    // -0.1 and 719.9 are both 359.9 once whole turns are taken off, and 360.05 is 0.05. The
    // failing cases are 0.2, 0.1 and 180 degrees away on one axis, so the tolerance must be under
    // 0.1.
    light.transform().set_local_euler_angles({359.9f, 359.9f, 0.05f});
    struct Case {
        const char* line;
        bool holds;
    } cases[] = {
        {"expect rotation Porch/Light 359.9 359.9 0.05", true},
        {"expect rotation Porch/Light -0.1 -0.1 0.05", true},
        {"expect rotation Porch/Light -360.1 719.9 360.05", true},
        {"expect rotation Porch/Light 0.1 -0.1 0.05", false},    // 0.2 apart
        {"expect rotation Porch/Light -0.1 -0.1 -0.05", false},  // 0.1 apart
        {"expect rotation Porch/Light 179.9 359.9 0.05", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Failures add up over the whole test, so each case compares the total before and after
        // its own line.
        const int failures = runner.failures();
        run(c.line);
        EXPECT_EQ(runner.failures() == failures, c.holds) << transcript.str();
    }
}

// A balance off by one is a fault however large it is; a real number may
// differ in its last bits.
TEST_F(ScriptRunnerTest, WholeNumbersCompareExactlyAndRealsWithinATolerance) {
    run("set Porch LampSwitch toggles 200000\n"
        "set Shed Heartbeat interval 200000.01\n");
    // For the real field the tolerance grows with the value: 200000 x 1e-4 is about 20. So 200019,
    // about 19 away, holds, and 200030, about 30 away, does not. The int field gets no such room:
    // 200001 fails, and 200000.0 holds because it is the same whole number.
    struct Case {
        const char* line;
        bool holds;
    } cases[] = {
        {"expect Porch LampSwitch toggles 200000", true},    {"expect Porch LampSwitch toggles 200000.0", true},
        {"expect Porch LampSwitch toggles 200019", false},   {"expect Porch LampSwitch toggles 200001", false},
        {"expect Porch LampSwitch toggles 200000.5", false}, {"expect Shed Heartbeat interval 200000", true},
        {"expect Shed Heartbeat interval 200019", true},  // within 1e-4 of it
        {"expect Shed Heartbeat interval 200030", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const int failures = runner.failures();
        run(c.line);
        EXPECT_EQ(runner.failures() == failures, c.holds) << transcript.str();
    }
}

TEST_F(ScriptRunnerTest, AGuardedCommandRunsOnlyWhenItsObjectIsAsSaid) {
    run("if active Porch call Porch LampSwitch toggle\n"
        "if active Shed call Porch LampSwitch toggle\n"
        "if inactive Shed set Porch LampSwitch toggles 7\n"
        "if active Nowhere set Porch LampSwitch toggles 9\n"
        "if inactive Porch press Nowhere\n");
    EXPECT_EQ(lamp_switch.toggles, 7);
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    EXPECT_NE(transcript.str().find("line 1: if active Porch call Porch LampSwitch toggle\n[0] line 2"),
              std::string::npos)
        << transcript.str();
    EXPECT_NE(transcript.str().find("skipped: 'Shed' is not active"), std::string::npos) << transcript.str();
    EXPECT_NE(transcript.str().find("skipped: 'Nowhere' is not active"), std::string::npos) << transcript.str();
    EXPECT_NE(transcript.str().find("skipped: 'Porch' is active"), std::string::npos) << transcript.str();
}

TEST_F(ScriptRunnerTest, CommandsThatCannotRunAreFailuresWithTheReason) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // The cases share one world and run in this order. `found 1` relies on the single toggle made
    // before the loop, and so also on the refused commands above it changing nothing: `toggle 3`
    // must not toggle, and neither "many" nor 1e20 may be stored. The last row needs the error
    // that same toggle logged.
    const Case cases[] = {
        {"press Nowhere", "no object 'Nowhere'"},
        {"press Shed", "'Shed' is inactive"},
        {"press Porch/Light", "'Porch/Light' has nothing to click"},
        {"call Porch Heartbeat reset", "'Porch' has no Heartbeat"},
        {"call Porch NoSuchClass reset", "no class named 'NoSuchClass'"},
        {"call Porch LampSwitch explode", "LampSwitch has no operation 'explode'"},
        {"call Porch LampSwitch toggle 3", "toggle takes no argument"},
        {"set Porch LampSwitch toggles \"many\"", "toggles (int): expected a whole number, found \"many\""},
        {"set Porch LampSwitch toggles 1e20", "toggles (int): expected a whole number from -2147483648 to 2147483647"},
        {"seconds 1e300", "more frames than a run can count"},
        {"set Porch LampSwitch lamp \"Nowhere\"", "lamp (object): no object with id 'Nowhere'"},
        {"set Porch LampSwitch colour 1", "LampSwitch has no field 'colour'"},
        {"load Nowhere", "no scene named 'Nowhere'"},
        {"load ../Secret", "scene name '../Secret' is refused"},
        {"expect Porch LampSwitch toggles 5", "found 1"},
        {"expect active Shed", "found inactive"},
        {"expect inactive Porch", "found active"},
        {"expect log lamp on", "no log line holds it"},
        {"expect position Porch/Light 0 0 0.01", "found [0, 0, 0]"},
        {"expect rotation Porch 0 90 0", "found [0, 0, 0]"},
        {"expect Porch LampSwitch explode() 1", "LampSwitch has no operation 'explode'"},
        {"expect Porch LampSwitch toggle(3) 1", "toggle takes no argument"},
        {"expect no-log MissingReference", "found [0] error: MissingReference: LampSwitch.lamp"},
    };
    run("call Porch LampSwitch toggle\n");  // counts the toggle, then fails on the empty lamp and logs it
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Emptied for each case, so that a reason printed by an earlier line can't satisfy this
        // one.
        transcript.str("");
        int failures = runner.failures();
        run(c.line);
        // Exactly one more: a failed line is counted once, whether it is a command or an
        // expectation.
        EXPECT_EQ(runner.failures(), failures + 1);
        const std::string expected = "FAILED line 1: " + std::string(c.line) + ": " + c.reason;
        EXPECT_NE(transcript.str().find(expected), std::string::npos) << transcript.str();
    }
    // Done after the loop because the button stays disabled from here on. Porch itself is still
    // active, so the reason given has to be the Button.
    button.set_enabled(false);
    run("press Porch");
    EXPECT_NE(transcript.str().find("FAILED line 1: press Porch: its Button is disabled"), std::string::npos);
}
