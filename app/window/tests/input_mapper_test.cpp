/*
 * Feeds hand-made SDL events through InputMapper and checks the state engine::Input shows
 * afterwards: keys, axes, pointer, wheel and touches. A simulated frame hands its events to the
 * mapper, calls finish_frame and then latches the input, and the assertions read the latched
 * result. State carries over between the frames of one test, so the order of calls matters: a key
 * pressed in one frame is still held in the next. The last test adds a predicate that tells the
 * mapper where the UI lies, to check when a click captures the mouse.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/window/input_mapper.h"

using namespace quarnel::window;
using engine::Vec2;

namespace {

SDL_Event key_event(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Positions are window points from the top left, so a positive dy moves down, while the axes and
// screen positions checked below count upwards.
SDL_Event motion(int x, int y, int dx, int dy) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    return e;
}

// The argument goes into SDL's button field; SDL's own field called which names the mouse device
// and is set separately where a test needs it.
SDL_Event button(Uint8 which, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as points.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The mapper is built on the input, so input has to stay declared before it.
struct Mapped : ::testing::Test {
    engine::Input input;
    InputMapper mapper{input};
    Mapped() { mapper.set_sizes({400, 300}, {800, 600}); }  // a display of two pixels a point

    void frame(std::initializer_list<SDL_Event> events) { frame(std::vector<SDL_Event>(events)); }
    // The order is fixed: finish_frame closes the batch after its last event, and latch then makes
    // it the step that the assertions read. This overload takes the lists that pointer_events
    // returns; the other takes braced events.
    void frame(const std::vector<SDL_Event>& events) {
        for (const SDL_Event& e : events) mapper.handle(e);
        mapper.finish_frame();
        input.latch();
    }
};

}  // namespace

TEST(WindowKeys, TheGamesKeysGetTheirEngineNames) {
    struct Case { SDL_Keycode key; const char* name; };
    const Case cases[] = {{SDLK_ESCAPE, "escape"}, {SDLK_F5, "f5"},   {SDLK_F9, "f9"},      {SDLK_u, "u"},
                          {SDLK_7, "7"},           {SDLK_RETURN, "enter"}, {SDLK_LSHIFT, "left shift"},
                          {SDLK_LEFT, "left"},     {SDLK_CAPSLOCK, ""}};
    for (const Case& c : cases) EXPECT_EQ(engine_key_name(c.key), c.name) << c.name;
}

TEST_F(Mapped, KeysGoDownAndUpOnceEvenWhenTheyRepeat) {
    // The repeat arrives in the same frame as the press, and the next frame holds nothing but a
    // repeat. The key must stay held there without counting as pressed anew.
    frame({key_event(SDLK_F9, true), key_event(SDLK_F9, true, true)});
    EXPECT_TRUE(input.key_down("f9"));
    frame({key_event(SDLK_F9, true, true)});
    EXPECT_TRUE(input.key("f9"));
    EXPECT_FALSE(input.key_down("f9"));
    frame({key_event(SDLK_F9, false)});
    EXPECT_TRUE(input.key_up("f9"));
}

TEST_F(Mapped, WasdAndArrowsDriveTheMovementAxes) {
    struct Step { SDL_Keycode key; bool down; float horizontal, vertical; };
    // The steps build on each other, because keys stay down until their own release. With D held,
    // pressing Left gives 1 - 1 = 0; letting go of D then leaves -1.
    const Step steps[] = {
        {SDLK_w, true, 0, 1},       {SDLK_d, true, 1, 1},      {SDLK_LEFT, true, 0, 1},
        {SDLK_d, false, -1, 1},     {SDLK_DOWN, true, -1, 0},  {SDLK_w, false, -1, -1},
        {SDLK_LEFT, false, 0, -1},  {SDLK_DOWN, false, 0, 0},
    };
    for (const Step& s : steps) {
        frame({key_event(s.key, s.down)});
        EXPECT_EQ(input.axis("Horizontal"), s.horizontal) << s.key;
        EXPECT_EQ(input.axis("Vertical"), s.vertical) << s.key;
    }
}

TEST_F(Mapped, AScriptedPointerMovesFromWhereThePointerIsSoARightDragLooks) {
    // Places the pointer first, so that the press adds no movement of its own. Screen (100, 200)
    // is window point (50, 200), as (600 - 200) / 2 = 200; (130, 190) is (65, 205).
    frame(mapper.pointer_events({100, 200}, std::nullopt));
    frame(mapper.pointer_events({100, 200}, true, 1));
    frame(mapper.pointer_events({130, 190}, std::nullopt));  // 15 points right, 5 down in the window
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 15 * InputMapper::mouse_axis_per_pixel);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), -5 * InputMapper::mouse_axis_per_pixel);
}

TEST_F(Mapped, MouseLooksOnlyWhileTheRightButtonIsHeldAndForOneFrame) {
    // Without the right button, motion moves the pointer but must not turn the view.
    frame({motion(10, 10, 5, 5)});
    EXPECT_EQ(input.axis("Mouse X"), 0);
    // Motions within a frame add up: 6 + 4 = 10 across, and -4 - 2 = -6 in window terms, which
    // becomes +6 because the axis points up.
    frame({button(SDL_BUTTON_RIGHT, true, 10, 10), motion(16, 6, 6, -4), motion(20, 4, 4, -2)});
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 10 * InputMapper::mouse_axis_per_pixel);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 6 * InputMapper::mouse_axis_per_pixel);  // up the screen
    EXPECT_TRUE(input.pointer_button(1));
    // The right button is still held here, so the zero shows that movement is dropped after its
    // frame rather than carried on.
    frame({});
    EXPECT_EQ(input.axis("Mouse X"), 0);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    frame({wheel});
    EXPECT_FLOAT_EQ(input.axis("Mouse ScrollWheel"), -2 * InputMapper::scroll_per_notch);
}

TEST_F(Mapped, ThePointerIsInScreenPixelsFromTheLowerLeft) {
    // Doubling gives (200, 100) from the top; counted from the bottom that is 600 - 100 = 500.
    frame({button(SDL_BUTTON_LEFT, true, 100, 50)});
    EXPECT_EQ(input.pointer_position(), (Vec2{200, 500}));
    EXPECT_TRUE(input.pointer_button_down(0));
    // The events a script's pointer makes come back as the same screen point.
    for (const SDL_Event& e : mapper.pointer_events({321, 123}, false)) mapper.handle(e);
    // Odd pixels fall between window points: 321 / 2 is cut to 160 and comes back as 320, and (600
    // - 123) / 2 is cut to 238 and comes back as 600 - 476 = 124.
    mapper.finish_frame();
    input.latch();
    EXPECT_EQ(input.pointer_position(), (Vec2{320, 124}));  // the window's whole points, two pixels each
    EXPECT_TRUE(input.pointer_button_up(0));
}

TEST_F(Mapped, FingersBecomeTouchesNumberedFromZero) {
    // 0.25 of 800 is 200, and 0.75 from the top leaves a quarter of 600, 150, from the bottom.
    // SDL's ids 77 and 78 become 0 and 1 in order of arrival.
    frame({finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f), finger(SDL_FINGERDOWN, 78, 0.5f, 0.5f)});
    ASSERT_EQ(input.touch_count(), 2u);
    EXPECT_EQ(input.touch(0).finger, 0);
    EXPECT_EQ(input.touch(0).position, (Vec2{200, 150}));
    EXPECT_EQ(input.touch(1).finger, 1);
    frame({finger(SDL_FINGERUP, 77, 0.25f, 0.75f)});
    frame({finger(SDL_FINGERDOWN, 79, 0.1f, 0.1f)});  // takes the lifted finger's number
    // Searches the touches instead of indexing, so the check does not depend on where the new
    // finger stands among them.
    bool found = false;
    for (const auto& t : input.touches()) found = found || (t.finger == 0 && t.phase == engine::TouchPhase::began);
    EXPECT_TRUE(found);
    // The event a script's finger makes comes back as the same screen point.
    frame({mapper.finger_event(SDL_FINGERDOWN, 80, {600, 450})});
    EXPECT_EQ(input.touches().back().position, (Vec2{600, 450}));
    // A touch that SDL also reports as a mouse does not press the pointer.
    SDL_Event as_mouse = button(SDL_BUTTON_LEFT, true, 10, 10);
    as_mouse.button.which = SDL_TOUCH_MOUSEID;
    frame({as_mouse});
    EXPECT_FALSE(input.pointer_button(0));
}

// A click or a key tap faster than a step is still seen: down in one step,
// up in the next.
TEST_F(Mapped, APressLetGoWithinAStepIsSeenForOneStep) {
    frame({key_event(SDLK_F9, true), key_event(SDLK_F9, false), button(SDL_BUTTON_LEFT, true, 10, 10),
           button(SDL_BUTTON_LEFT, false, 10, 10), finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f), finger(SDL_FINGERUP, 5, 0.5f, 0.5f)});
    EXPECT_TRUE(input.key_down("f9"));
    EXPECT_TRUE(input.pointer_button_down(0));
    ASSERT_EQ(input.touch_count(), 1u);
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::began);
    // No new events: the releases held back from the first frame come through here.
    frame({});
    EXPECT_TRUE(input.key_up("f9"));
    EXPECT_TRUE(input.pointer_button_up(0));
    EXPECT_EQ(input.touch(0).phase, engine::TouchPhase::ended);
    frame({});
    EXPECT_FALSE(input.key("f9"));
    EXPECT_EQ(input.touch_count(), 0u);
    // Pressed again at once: the second press holds, its own release is due.
    frame({key_event(SDLK_u, true), key_event(SDLK_u, false)});
    // The release held back from the frame before falls due together with this new press. The
    // press must win, and the empty frame after it shows that the old release does not turn up
    // late.
    frame({key_event(SDLK_u, true)});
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
    // The predicate holds ui_right by reference, so changing the variable later moves the UI's
    // edge for the mapper too. Window and screen sizes are equal here, so points and pixels agree.
    InputMapper mapper{input, [&](Vec2 p) { return p.x < ui_right; }};
    mapper.set_sizes({800, 600}, {800, 600});
    auto frame = [&](std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) mapper.handle(e);
        mapper.finish_frame();
        input.latch();
    };
    frame({button(SDL_BUTTON_LEFT, true, 100, 100), button(SDL_BUTTON_LEFT, false, 100, 100)});
    EXPECT_FALSE(mapper.captured()) << "a click on the UI";
    frame({button(SDL_BUTTON_LEFT, true, 600, 300), motion(300, 300, -300, 0), button(SDL_BUTTON_LEFT, false, 300, 300)});
    EXPECT_FALSE(mapper.captured()) << "a drag from the free screen onto the UI";

    // Press and release both land at x = 600, right of the edge at 400, so the click counts as one
    // on the free screen.
    frame({button(SDL_BUTTON_LEFT, true, 600, 300)});
    frame({button(SDL_BUTTON_LEFT, false, 600, 300)});
    EXPECT_TRUE(mapper.captured());
    EXPECT_TRUE(input.pointer_button_up(0)) << "the capturing click itself still reaches the game";
    // The reported position, x = 100, lies over the UI, yet capture holds and only the relative
    // movement counts. No right button is needed to look while captured.
    frame({motion(100, 300, 8, -3)});
    EXPECT_FLOAT_EQ(input.axis("Mouse X"), 8 * InputMapper::mouse_axis_per_pixel);
    EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 3 * InputMapper::mouse_axis_per_pixel);
    EXPECT_EQ(input.pointer_position(), (Vec2{600, 300})) << "the pointer stays where the click was";
    EXPECT_TRUE(input.mouse_used());
    frame({button(SDL_BUTTON_LEFT, true, 100, 300)});
    EXPECT_FALSE(input.pointer_button(0)) << "no clicks through a hidden cursor";

    frame({key_event(SDLK_ESCAPE, true)});
    EXPECT_FALSE(mapper.captured());
    EXPECT_TRUE(input.key_down("escape")) << "Escape still pauses";
    // Lets go of Escape and the left button, so the next click starts with nothing held.
    frame({key_event(SDLK_ESCAPE, false), button(SDL_BUTTON_LEFT, false, 600, 300)});

    frame({button(SDL_BUTTON_LEFT, true, 600, 300), button(SDL_BUTTON_LEFT, false, 600, 300)});
    ASSERT_TRUE(mapper.captured());
    ui_right = 700;  // a panel opens under the pointer
    // The pointer rests at x = 600, now left of the edge at 700. No event tells the mapper so; a
    // frame without events has to be enough to end the capture.
    frame({});
    EXPECT_FALSE(mapper.captured());
    frame({motion(610, 300, 10, 0)});
    EXPECT_EQ(input.axis("Mouse X"), 0);
}
