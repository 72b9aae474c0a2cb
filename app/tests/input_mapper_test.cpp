#include <gtest/gtest.h>

#include <string>

#include "app/frontend/input_mapper.h"

using namespace quarnel::frontend;
using engine::Vec2;

namespace input_mapper_test {

InputEvent key_event(std::string_view key, bool down) { return KeyEvent{key, down}; }

InputEvent motion(float x, float y, float dx, float dy) { return MouseMotionEvent{{x, y}, {dx, dy}}; }

InputEvent button(MouseButton which, bool down, float x, float y) { return MouseButtonEvent{which, down, {x, y}}; }

InputEvent finger(FingerAction action, std::int64_t id, float x, float y) { return FingerEvent{action, id, {x, y}}; }

constexpr auto left = MouseButton::left;
constexpr auto right = MouseButton::right;
constexpr auto finger_down = FingerAction::down;
constexpr auto finger_up = FingerAction::up;

struct Mapped : ::testing::Test {
    engine::Input input;
    InputMapper mapper{input};
    Mapped() { mapper.set_sizes({400, 300}, {800, 600}); }  // a display of two pixels a point

    void frame(std::initializer_list<InputEvent> events) { frame(std::vector<InputEvent>(events)); }
    void frame(const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) mapper.handle(e);
        mapper.finish_frame();
        input.latch();
    }
};

}  // namespace input_mapper_test

using namespace input_mapper_test;

TEST_F(Mapped, AKeyHeldGoesDownOnceAndUpOnce) {
    frame({key_event("f9", true)});
    EXPECT_TRUE(input.key_down("f9"));
    frame({});
    EXPECT_TRUE(input.key("f9"));
    EXPECT_FALSE(input.key_down("f9"));
    frame({key_event("f9", false)});
    EXPECT_TRUE(input.key_up("f9"));
}

TEST_F(Mapped, WasdAndArrowsDriveTheMovementAxes) {
    struct Step {
        const char* key;
        bool down;
        float horizontal, vertical;
    };
    const Step steps[] = {
        {"w", true, 0, 1},     {"d", true, 1, 1},    {"left", true, 0, 1},   {"d", false, -1, 1},
        {"down", true, -1, 0}, {"w", false, -1, -1}, {"left", false, 0, -1}, {"down", false, 0, 0},
    };
    for (const Step& s : steps) {
        frame({key_event(s.key, s.down)});
        EXPECT_EQ(input.axis("Horizontal"), s.horizontal) << s.key;
        EXPECT_EQ(input.axis("Vertical"), s.vertical) << s.key;
    }
}

TEST_F(Mapped, AScriptedPointerMovesFromWhereThePointerIsSoARightDragLooks) {
    frame(mapper.pointer_events({100, 200}, std::nullopt));
    frame(mapper.pointer_events({100, 200}, true, 1));
    frame(mapper.pointer_events({130, 190}, std::nullopt));  // 15 points right, 5 down in the window
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 1.5f);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -0.5f);
}

TEST_F(Mapped, MouseLooksOnlyWhileTheRightButtonIsHeldAndForOneFrame) {
    frame({motion(10, 10, 5, 5)});
    EXPECT_EQ(input.axis("Mouse X"), 0);
    frame({button(right, true, 10, 10), motion(16, 6, 6, -4), motion(20, 4, 4, -2)});
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 1.0f);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 0.6f);  // up the screen
    EXPECT_TRUE(input.pointer_button(1));
    frame({});
    EXPECT_EQ(input.axis("Mouse X"), 0);
    frame({WheelEvent{-2}});
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), -0.2f);
}

TEST_F(Mapped, ThePointerIsInScreenPixelsFromTheLowerLeft) {
    frame({button(left, true, 100, 50)});
    EXPECT_EQ(input.pointer_position(), (Vec2{200, 500}));
    EXPECT_TRUE(input.pointer_button_down(0));
    // The events a script's pointer makes come back as the same screen point.
    for (const InputEvent& e : mapper.pointer_events({321, 123}, false)) mapper.handle(e);
    mapper.finish_frame();
    input.latch();
    EXPECT_EQ(input.pointer_position(), (Vec2{321, 123}));
    EXPECT_TRUE(input.pointer_button_up(0));
}

TEST_F(Mapped, FingersBecomeTouchesNumberedFromZero) {
    frame({finger(finger_down, 77, 0.25f, 0.75f), finger(finger_down, 78, 0.5f, 0.5f)});
    ASSERT_EQ(input.touch_count(), 2u);
    EXPECT_EQ(input.touch(0).finger, 0);
    EXPECT_EQ(input.touch(0).position, (Vec2{200, 150}));
    EXPECT_EQ(input.touch(1).finger, 1);
    frame({finger(finger_up, 77, 0.25f, 0.75f)});
    frame({finger(finger_down, 79, 0.1f, 0.1f)});  // takes the lifted finger's number
    bool found = false;
    for (const auto& t : input.touches()) found = found || (t.finger == 0 && t.phase == engine::TouchPhase::began);
    EXPECT_TRUE(found);
    // The event a script's finger makes comes back as the same screen point.
    frame({mapper.finger_event(FingerAction::down, 80, {600, 450})});
    EXPECT_EQ(input.touches().back().position, (Vec2{600, 450}));
}

// A full-screen ad takes the fingers while it is up; only the lift of a
// finger that touched before it reaches the game, which then frees that
// finger's number and the pointer for the next finger.
TEST_F(Mapped, OnlyTheLiftOfAFingerHeldIsOneTheGameMustStillSee) {
    frame({finger(finger_down, 7, 0.25f, 0.75f)});
    EXPECT_FALSE(mapper.lifts_held_finger(finger(FingerAction::move, 7, 0.3f, 0.75f)));
    EXPECT_FALSE(mapper.lifts_held_finger(finger(finger_down, 8, 0.5f, 0.5f)));
    EXPECT_FALSE(mapper.lifts_held_finger(finger(finger_up, 8, 0.5f, 0.5f))) << "touched while the ad was up";
    const InputEvent lift = finger(finger_up, 7, 0.3f, 0.75f);
    ASSERT_TRUE(mapper.lifts_held_finger(lift));
    frame({lift});
    frame({});
    EXPECT_EQ(input.touch_count(), 0u);
    EXPECT_FALSE(mapper.lifts_held_finger(lift)) << "lifted once";
    frame({finger(finger_down, 9, 0.5f, 0.5f)});
    ASSERT_EQ(input.touch_count(), 1u);
    EXPECT_EQ(input.touch(0).finger, 0);
    EXPECT_EQ(input.pointer_position(), (Vec2{400, 300})) << "the new finger drives the pointer";
}

// A click or a key tap faster than a step is still seen: down in one step,
// up in the next.
TEST_F(Mapped, APressLetGoWithinAStepIsSeenForOneStep) {
    frame({key_event("f9", true), key_event("f9", false), button(left, true, 10, 10), button(left, false, 10, 10),
           finger(finger_down, 5, 0.5f, 0.5f), finger(finger_up, 5, 0.5f, 0.5f)});
    EXPECT_TRUE(input.key_down("f9"));
    EXPECT_TRUE(input.pointer_button_down(0));
    ASSERT_EQ(input.touch_count(), 1u);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::began);
    frame({});
    EXPECT_TRUE(input.key_up("f9"));
    EXPECT_TRUE(input.pointer_button_up(0));
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::ended);
    frame({});
    EXPECT_FALSE(input.key("f9"));
    EXPECT_EQ(input.touch_count(), 0u);
    // Pressed again at once: the second press holds, its own release is due.
    frame({key_event("u", true), key_event("u", false)});
    frame({key_event("u", true)});
    EXPECT_TRUE(input.key("u"));
    frame({});
    EXPECT_TRUE(input.key("u")) << "still held";
}

// The UI covers the left half of the window: a click there is a click; one on
// the free right half captures the mouse until Escape or until the UI comes
// under the pointer.
TEST(MappedCapture, AClickOnTheFreeScreenCapturesTheMouseForLooking) {
    engine::Input input;
    float ui_right = 400;
    InputMapper mapper{input, [&](Vec2 p) { return p.x < ui_right; }};
    mapper.set_sizes({800, 600}, {800, 600});
    auto frame = [&](std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) mapper.handle(e);
        mapper.finish_frame();
        input.latch();
    };
    frame({button(left, true, 100, 100), button(left, false, 100, 100)});
    EXPECT_FALSE(mapper.captured()) << "a click on the UI";
    frame({button(left, true, 600, 300), motion(300, 300, -300, 0), button(left, false, 300, 300)});
    EXPECT_FALSE(mapper.captured()) << "a drag from the free screen onto the UI";

    frame({button(left, true, 600, 300)});
    frame({button(left, false, 600, 300)});
    EXPECT_TRUE(mapper.captured());
    EXPECT_TRUE(input.pointer_button_up(0)) << "the capturing click itself still reaches the game";
    frame({motion(100, 300, 8, -3)});
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 0.8f);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 0.3f);
    EXPECT_EQ(input.pointer_position(), (Vec2{600, 300})) << "the pointer stays where the click was";
    EXPECT_TRUE(input.mouse_used());
    frame({button(left, true, 100, 300)});
    EXPECT_FALSE(input.pointer_button(0)) << "no clicks through a hidden cursor";

    frame({key_event("escape", true)});
    EXPECT_FALSE(mapper.captured());
    EXPECT_FALSE(input.key_down("escape")) << "letting the mouse go does not also pause";
    frame({key_event("escape", false), button(left, false, 600, 300)});
    EXPECT_FALSE(input.key_up("escape"));

    frame({button(left, true, 600, 300), button(left, false, 600, 300)});
    ASSERT_TRUE(mapper.captured());
    ui_right = 700;  // a panel opens under the pointer
    frame({});
    EXPECT_FALSE(mapper.captured());
    frame({motion(610, 300, 10, 0)});
    EXPECT_EQ(input.axis("Mouse X"), 0);
}

// While the mouse is captured, Alt held shows the pointer where the capturing
// click was: it moves and clicks the UI, and Alt let go captures the mouse
// again. A browser reports the Escape that ended its pointer lock after the
// capture is gone: that one does not pause either.
TEST(MappedCapture, AltShowsThePointerForTheUiAndTheBrowsersEscapeDoesNotPause) {
    engine::Input input;
    InputMapper mapper{input, [&](Vec2 p) { return p.x < 400; }};
    mapper.set_sizes({800, 600}, {800, 600});
    auto frame = [&](std::initializer_list<InputEvent> events) {
        for (const InputEvent& e : events) mapper.handle(e);
        mapper.finish_frame();
        input.latch();
    };
    frame({button(left, true, 600, 300)});
    frame({button(left, false, 600, 300)});
    ASSERT_TRUE(mapper.captured());
    frame({key_event("left alt", true)});
    EXPECT_FALSE(mapper.captured());
    EXPECT_EQ(mapper.pointer_in_window(), (Vec2{600, 300})) << "the cursor shows where it was";
    frame({motion(500, 300, -100, 0)});
    EXPECT_EQ(input.axis("Mouse X"), 0) << "the pointer moves, the view does not";
    frame({key_event("left alt", false)});
    EXPECT_TRUE(mapper.captured());
    EXPECT_FALSE(input.key("left alt")) << "Alt is the mouse's, not the game's";

    frame({key_event("right alt", true), motion(100, 300, -400, 0), button(left, true, 100, 300)});
    EXPECT_TRUE(input.pointer_button_down(0));
    EXPECT_EQ(input.pointer_position(), (Vec2{100, 300})) << "on the UI";
    frame({button(left, false, 100, 300), key_event("right alt", false)});
    EXPECT_TRUE(input.pointer_button_up(0));
    EXPECT_FALSE(mapper.captured()) << "let go over the UI, the pointer stays";

    frame({button(left, true, 600, 300)});
    frame({button(left, false, 600, 300)});
    ASSERT_TRUE(mapper.captured());
    frame({FocusLostEvent{}, key_event("escape", true)});
    EXPECT_FALSE(mapper.captured());
    EXPECT_FALSE(input.key_down("escape"));
    frame({key_event("escape", false)});
    frame({key_event("escape", true)});
    EXPECT_TRUE(input.key_down("escape")) << "the next Escape is the game's";
}
