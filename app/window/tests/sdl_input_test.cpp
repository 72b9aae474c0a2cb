/*
 * Checks the translation of single SDL events into frontend events, with no state kept between
 * calls. to_input_event returns an optional variant: empty when the event is dropped, otherwise a
 * key, mouse button or wheel event. The tests therefore check that a value is there and which type
 * it holds before reading it.
 */
#include <gtest/gtest.h>

#include "app/window/sdl_input.h"

using namespace quarnel;
using quarnel::window::engine_key_name;
using quarnel::window::to_input_event;

TEST(SdlInput, TheGamesKeysGetTheirEngineNames) {
    struct Case {
        SDL_Keycode key;
        const char* name;
    };
    const Case cases[] = {{SDLK_ESCAPE, "escape"},
                          {SDLK_F5, "f5"},
                          {SDLK_F9, "f9"},
                          {SDLK_u, "u"},
                          {SDLK_7, "7"},
                          {SDLK_RETURN, "enter"},
                          {SDLK_LSHIFT, "left shift"},
                          {SDLK_LEFT, "left"},
                          {SDLK_CAPSLOCK, ""}};
    for (const Case& c : cases) EXPECT_EQ(engine_key_name(c.key), c.name) << c.name;
}

// What the game never reads goes no further: repeats of a held key, keys
// without a name, and the mouse events SDL makes of a touch.
TEST(SdlInput, RepeatsUnnamedKeysAndTouchMiceAreDropped) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F9;
    const auto pressed = to_input_event(key);
    ASSERT_TRUE(pressed && std::holds_alternative<frontend::KeyEvent>(*pressed));
    EXPECT_EQ(std::get<frontend::KeyEvent>(*pressed).key, "f9");
    key.key.repeat = 1;
    EXPECT_FALSE(to_input_event(key));
    // Clears the repeat flag, so that Caps Lock is refused for having no name and not for being a
    // repeat.
    key.key.repeat = 0;
    key.key.keysym.sym = SDLK_CAPSLOCK;
    EXPECT_FALSE(to_input_event(key));

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_RIGHT;
    click.button.x = 12;
    click.button.y = 34;
    // The position passes through as window points from the top left; nothing is scaled or flipped
    // at this stage.
    const auto mouse = to_input_event(click);
    ASSERT_TRUE(mouse && std::holds_alternative<frontend::MouseButtonEvent>(*mouse));
    EXPECT_EQ(std::get<frontend::MouseButtonEvent>(*mouse).button, frontend::MouseButton::right);
    EXPECT_EQ(std::get<frontend::MouseButtonEvent>(*mouse).at, (engine::Vec2{12, 34}));
    // The same click as before with only the device changed, so the touch id alone causes the
    // drop.
    click.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(to_input_event(click));

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    // A flipped wheel reports its movement with the sign reversed, so 2 has to come out as -2
    // notches.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    const auto scrolled = to_input_event(wheel);
    ASSERT_TRUE(scrolled && std::holds_alternative<frontend::WheelEvent>(*scrolled));
    EXPECT_EQ(std::get<frontend::WheelEvent>(*scrolled).notches, -2);
}
