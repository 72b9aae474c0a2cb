// The runner's commands that play as a player's hands do: a press by the
// pointer through the UI's hit test, fingers and drags.
#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "engine/packages/joystick/on_screen_joystick.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/tests/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"

using namespace quarnel;
using engine::SceneObject;

namespace {

// What reached a UI object through the pointer, frame by frame.
struct PointerLog : engine::Behaviour, engine::PointerHandler {
    // An entry is the frame number and the event, with the pointer's x for drags and ups, such as
    // "3 up 150.000000"; std::to_string gives the six decimals.
    std::vector<std::string> seen;
    void note(const char* what) { seen.push_back(std::to_string(world().time().frame()) + " " + what); }
    void on_pointer_down(const engine::PointerEvent&) override { note("down"); }
    void on_pointer_drag(const engine::PointerEvent& e) override {
        note(("drag " + std::to_string(e.position.x)).c_str());
    }
    void on_pointer_up(const engine::PointerEvent& e) override { note(("up " + std::to_string(e.position.x)).c_str()); }
};

// An 800 x 600 screen with buttons of every kind a press can fail on.
struct PressByPointer : engine::testing::UiWorld {
    // Must stay above runner, which is constructed with it.
    std::ostringstream transcript;
    ScriptRunner runner{world, 0.02, transcript};
    int clicks = 0;

    PressByPointer() {
        // The buttons are 100 units square, so this one has its centre at (150, 150). The label
        // covers 120 to 160 both ways and is what lies on top there, yet the press must still
        // reach the button.
        button("Play", 100, 100);
        square("Label", *world.find_path("Canvas/Play"), 120, 120, 40);  // a child over the centre
        button("Covered", 300, 100);
        square("Cover", canvas_object, 310, 110, 80);  // a later sibling is drawn on top
        SceneObject& panel = square("Panel", canvas_object, 500, 300, 200);
        button("Inside", 550, 350, &panel);
        // The panel itself is switched off, so Inside stays active but is hidden through its
        // parent.
        panel.set_active(false);
        button("Away", 900, 100);
        button("Switched", 100, 400).set_enabled(false);
        button("Locked", 300, 400).interactable = false;
        button("Bare", 500, 100).object().get_component<engine::Image>()->raycast_target = false;
        // This is frame 1, which is why the first event in the logs below falls on frame 2.
        world.step(0.02f);
    }
    engine::Button& button(const char* name, float x, float y, SceneObject* parent = nullptr) {
        SceneObject& o = square(name, parent ? *parent : canvas_object, x, y, 100);
        auto& b = o.add_component<engine::Button>();
        b.add_listener([this] { ++clicks; });
        return b;
    }
    void run(const std::string& text) {
        // Read as input-only, so a press is played as a pointer tap. A failed ASSERT here leaves
        // only this helper, not the test that called it.
        script::Script s = script::parse(text, {.input_only = true});
        ASSERT_TRUE(s.errors.empty()) << s.errors[0].message;
        runner.run(s.commands);
    }
};

}  // namespace

TEST_F(PressByPointer, APressIsATapAtTheCentreThatTheHitTestHandsToTheButton) {
    auto& log = world.find_path("Canvas/Play")->add_component<PointerLog>();
    run("press Canvas/Play\n");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.seen, (std::vector<std::string>{"2 down", "3 up 150.000000"})) << "down in one frame, up in the next";
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
}

TEST_F(PressByPointer, AButtonThePointerCannotReachFailsSayingWhatWasHit) {
    struct Case {
        const char* path;
        const char* reason;
    };
    const Case cases[] = {
        {"Canvas/Covered", "at (350, 150) the pointer hits 'Canvas/Cover' instead"},
        {"Canvas/Panel/Inside", "'Canvas/Panel/Inside' is hidden (an object above it is inactive)"},
        {"Canvas/Away", "its centre (950, 150) is off the 800 x 600 screen"},
        {"Canvas/Switched", "its Button is disabled"},
        {"Canvas/Locked", "its Button is not interactable"},
        {"Canvas/Bare", "at (550, 150) the pointer hits nothing"},
        {"Canvas/Cover", "'Canvas/Cover' has nothing to click"},
    };
    // The cases can share one world because a press that fails steps no frame and clicks nothing;
    // runner's failure count adds up over them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        transcript.str("");
        const auto frame = world.time().frame();
        run(std::string("press ") + c.path + "\n");
        EXPECT_NE(transcript.str().find(std::string("FAILED line 1: press ") + c.path + ": " + c.reason),
                  std::string::npos)
            << transcript.str();
        EXPECT_EQ(world.time().frame(), frame) << "a press that cannot land taps nothing";
    }
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(runner.failures(), static_cast<int>(std::size(cases)));
}

TEST_F(PressByPointer, ADragMovesThePressedPointerInEqualSteps) {
    auto& log = world.find_path("Canvas/Covered")->add_component<PointerLog>();
    // The drag starts at x 305, on Covered (300 to 400) but left of Cover, which begins at 310.
    // The later points lie over Cover, yet Covered still gets them, as the press began there. The
    // way of 40 in 4 steps is 10 a frame, and the release comes one frame later at the last point.
    run("drag 305 150 345 150 4\n");
    EXPECT_EQ(log.seen, (std::vector<std::string>{"2 down", "3 drag 315.000000", "4 drag 325.000000",
                                                  "5 drag 335.000000", "6 drag 345.000000", "7 up 345.000000"}));
}

TEST_F(PressByPointer, FingersReachTheOnScreenJoystick) {
    auto& stick = world.create_object("Stick").add_component<engine::OnScreenJoystick>();
    stick.range = 100;
    // The finger moves 50 to the right, half of the range of 100, which gives 0.5 on the axis. The
    // script ends without lifting it, so the stick must still be held between the two runs.
    run("touch down 0 200 150\n"
        "frames 1\n"
        "touch move 0 250 150\n"
        "frames 1\n");
    EXPECT_TRUE(stick.held());
    EXPECT_FLOAT_EQ(world.service<engine::VirtualInput>().axis("Horizontal"), 0.5f);
    run("touch up 0 250 150\n"
        "frames 1\n");
    EXPECT_FALSE(stick.held());
    EXPECT_EQ(world.service<engine::VirtualInput>().axis("Horizontal"), 0);
}
