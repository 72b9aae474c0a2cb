/*
 * Feeds fingers, mouse and axes to a move stick and a camera pad, steps the world and reads the
 * result back through the VirtualInput service. A stick reports how far the finger is from where
 * it went down and holds that value; a pad reports the movement of the last frame and falls back
 * to 0 when the finger rests. Input takes effect at the next step, while releasing or disabling a
 * joystick shows at once.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/joystick/on_screen_joystick.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"

using namespace engine;

namespace {

// A move stick over the lower-left quarter of the 1920 x 1080 screen and a
// camera pad over the right half.
struct Controls {
    World world;
    OnScreenJoystick& stick = world.create_object("MoveStick").add_component<OnScreenJoystick>();
    OnScreenJoystick& pad = world.create_object("CameraPad").add_component<OnScreenJoystick>();

    Controls() {
        pad.mode = JoystickMode::pad;
        pad.horizontal_axis = "Camera X";
        pad.vertical_axis = "Camera Y";
        pad.area_min = {0.5f, 0};
        pad.area_max = {1, 1};
    }
    // Asks the service and not the joystick, so the answer includes the engine's own axis where no
    // joystick supplies a value.
    float axis(const char* name) { return world.service<VirtualInput>().axis(name); }
    // Each call is a frame of its own. Fingers that must go down in the same frame are fed
    // directly, with one step after them.
    void touch(int finger, Vec2 at, bool down = true) {
        world.input().feed_touch(finger, at, down);
        world.step(0.02f);
    }
};

}  // namespace

TEST(OnScreenJoystick, AStickFollowsTheFingerFromWhereItWentDown) {
    Controls c;
    c.touch(0, {200, 200});
    EXPECT_TRUE(c.stick.held());
    EXPECT_EQ(c.axis("Horizontal"), 0);

    // The range is 100 pixels, so 50 right and 50 down give 0.5 and -0.5; y grows upwards.
    c.touch(0, {250, 150});  // half right, half down
    EXPECT_NEAR(c.axis("Horizontal"), 0.5f, 1e-6);
    EXPECT_NEAR(c.axis("Vertical"), -0.5f, 1e-6);

    // 400 pixels up would be 4 on the axis; the length is cut to 1.
    c.touch(0, {200, 600});  // far up: kept on the unit circle
    EXPECT_NEAR(c.axis("Vertical"), 1, 1e-6);
    EXPECT_NEAR(c.axis("Horizontal"), 0, 1e-6);

    c.touch(0, {200, 600}, false);
    EXPECT_FALSE(c.stick.held());
    EXPECT_EQ(c.axis("Vertical"), 0);
}

TEST(OnScreenJoystick, APadGivesTheMovementOfEachFrameOnceTheFingerGoesBeyondATap) {
    Controls c;
    c.touch(1, {1500, 500});
    c.touch(1, {1530, 480});  // 36 pixels from where it went down: still a tap, which turns nothing
    EXPECT_EQ(c.axis("Camera X"), 0);
    EXPECT_EQ(c.axis("Camera Y"), 0);
    c.touch(1, {1560, 460});  // 72 pixels: a drag
    // The last 30 and -20 pixels count at a tenth each. The movement made while it was still a tap
    // is dropped; with it, the value would be 6.
    EXPECT_NEAR(c.axis("Camera X"), 3, 1e-5);
    EXPECT_NEAR(c.axis("Camera Y"), -2, 1e-5);
    c.world.step(0.02f);  // the finger rests
    EXPECT_EQ(c.axis("Camera X"), 0);
    EXPECT_EQ(c.axis("Horizontal"), 0) << "the stick was not touched";
}

TEST(OnScreenJoystick, AStickShowsWhereTheThumbWentDownAndFadesWhenLetGo) {
    Controls c;
    EXPECT_EQ(c.stick.shown(), 0);
    c.touch(0, {200, 200});
    c.touch(0, {200, 500});  // beyond the range of 100: the knob stays on its rim
    EXPECT_EQ(c.stick.shown(), 1);
    EXPECT_EQ(c.stick.centre(), (Vec2{200, 200}));
    EXPECT_EQ(c.stick.knob(), (Vec2{200, 300}));
    c.touch(0, {200, 500}, false);
    // With the frame of the release, 0.12 seconds have passed and the stick is still fading; after
    // 0.2 more it is gone.
    c.world.step(0.1f);
    EXPECT_GT(c.stick.shown(), 0);
    EXPECT_LT(c.stick.shown(), 1);
    c.world.step(0.2f);
    EXPECT_EQ(c.stick.shown(), 0);
    EXPECT_EQ(c.pad.shown(), 0) << "a pad is never drawn";
}

TEST(OnScreenJoystick, EachFingerDrivesOnlyTheControlItWentDownOn) {
    Controls c;
    c.touch(0, {700, 900});  // on neither: above the stick, left of the pad
    // It slides into the pad's area, but where a finger went down decides what it drives, so the
    // pad stays free.
    c.touch(0, {1400, 300});
    EXPECT_FALSE(c.stick.held());
    EXPECT_FALSE(c.pad.held());

    // Finger 0 is still down and must not keep the other two from taking their controls.
    c.world.input().feed_touch(1, {100, 100});
    c.world.input().feed_touch(2, {1600, 100});
    c.world.step(0.02f);
    EXPECT_TRUE(c.stick.held());
    EXPECT_TRUE(c.pad.held());
    c.touch(1, {100, 100}, false);
    EXPECT_FALSE(c.stick.held());
    EXPECT_TRUE(c.pad.held());
}

// A button inside the pad's area takes its own taps, finger or mouse; the
// pad takes the free screen around it.
TEST(OnScreenJoystick, AFingerThatGoesDownOnTheUiLeavesTheJoystickAlone) {
    Controls c;
    SceneObject& canvas = c.world.create_object("Canvas");
    canvas.add_component<Canvas>();
    SceneObject& jump = c.world.create_object("JumpButton");
    jump.set_parent(&canvas, false);
    auto& layout = jump.add_component<RectLayout>();
    // With both anchors in the lower left corner the offsets are plain pixels: the button covers x
    // 1700 to 1850 and y 50 to 200, inside the pad's half.
    layout.anchor_min = layout.anchor_max = {0, 0};
    layout.offset_min = {1700, 50};
    layout.offset_max = {1850, 200};
    jump.add_component<Image>();
    c.world.service<Screen>().set_resolution(1920, 1080, false);

    c.touch(0, {1750, 100});
    c.touch(0, {1700, 150});
    EXPECT_FALSE(c.pad.held());
    EXPECT_EQ(c.axis("Camera X"), 0);
    // The finger is lifted first, since the mouse works a joystick when no finger is down.
    c.touch(0, {1700, 150}, false);
    c.world.input().feed_pointer_position({1750, 100});
    c.world.input().feed_pointer_button(0, true);
    c.world.step(0.02f);
    EXPECT_FALSE(c.pad.held());
    c.world.input().feed_pointer_button(0, false);
    c.world.step(0.02f);

    // Left of the button, on free screen: the pad does work, so the checks above did not pass
    // merely because it was dead.
    c.touch(1, {1500, 100});
    EXPECT_TRUE(c.pad.held());
}

TEST(OnScreenJoystick, TheMouseWorksAStickWhenNoFingerIsDown) {
    Controls c;
    c.world.input().feed_pointer_position({300, 300});
    c.world.input().feed_pointer_button(0, true);
    // The press needs a frame of its own to fix the centre at (300, 300); the next position is
    // then 80 of 100 pixels up, 0.8.
    c.world.step(0.02f);
    c.world.input().feed_pointer_position({300, 380});
    c.world.step(0.02f);
    EXPECT_NEAR(c.axis("Vertical"), 0.8f, 1e-6);
    c.world.input().feed_pointer_button(0, false);
    c.world.step(0.02f);
    EXPECT_EQ(c.axis("Vertical"), 0);
}

TEST(OnScreenJoystick, ScriptsSetTheAxesAndTheEngineInputFillsIn) {
    Controls c;
    c.world.input().feed_axis("Horizontal", -0.25f);
    c.world.step(0.02f);
    EXPECT_EQ(c.axis("Horizontal"), -0.25f) << "an idle joystick leaves the keyboard's value";

    // The two numbers travel as one list argument and arrive as the x and y of set_axes.
    Value argument = ValueList{0.5, 2.0};
    c.world.invoke(c.stick, "set_axes", &argument);
    c.world.step(0.02f);
    EXPECT_EQ(c.axis("Horizontal"), 0.5f);
    EXPECT_EQ(c.axis("Vertical"), 1) << "cut to the axis range";

    c.world.invoke(c.stick, "release");
    // Read without a step between: the release takes effect at once, and the engine's axis, still
    // fed, shows through again.
    EXPECT_EQ(c.axis("Horizontal"), -0.25f);

    c.stick.set_axes({0, 1});
    c.stick.set_enabled(false);
    // No engine value was fed for Vertical, so nothing fills in and it reads 0.
    EXPECT_EQ(c.axis("Vertical"), 0) << "a disabled joystick lets go";
}
