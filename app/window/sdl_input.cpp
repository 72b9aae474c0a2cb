/*
 * Translates one SDL event at a time into at most one frontend event, keeping no state between
 * calls. The event's type picks the case; small helpers convert buttons, finger actions and
 * coordinates, and keys go through a name lookup that tries letters, digits and then a table. An
 * empty result tells the caller there is nothing to act on. Mouse positions keep SDL's window
 * coordinates, with no flip or scaling.
 */
#include "app/window/sdl_input.h"

#include <array>
#include <utility>

namespace quarnel::window {

namespace {

using engine::Vec2;

// The size must equal the number of entries: a spare pair would hold key 0, which is SDLK_UNKNOWN,
// with a null name, and looking that key up would build a string_view from null.
constexpr std::array<std::pair<SDL_Keycode, const char*>, 28> special_keys{{
    {SDLK_ESCAPE, "escape"},
    {SDLK_SPACE, "space"},
    {SDLK_RETURN, "enter"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_TAB, "tab"},
    {SDLK_BACKSPACE, "backspace"},
    {SDLK_UP, "up"},
    {SDLK_DOWN, "down"},
    {SDLK_LEFT, "left"},
    {SDLK_RIGHT, "right"},
    {SDLK_LSHIFT, "left shift"},
    {SDLK_RSHIFT, "right shift"},
    {SDLK_LCTRL, "left ctrl"},
    {SDLK_RCTRL, "right ctrl"},
    {SDLK_LALT, "left alt"},  // the input mapper's own: it shows the pointer
    {SDLK_RALT, "right alt"},
    {SDLK_F1, "f1"},
    {SDLK_F2, "f2"},
    {SDLK_F3, "f3"},
    {SDLK_F4, "f4"},
    {SDLK_F5, "f5"},
    {SDLK_F6, "f6"},
    {SDLK_F7, "f7"},
    {SDLK_F8, "f8"},
    {SDLK_F9, "f9"},
    {SDLK_F10, "f10"},
    {SDLK_F11, "f11"},
    {SDLK_F12, "f12"},
}};

constexpr const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                   "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

frontend::MouseButton mouse_button(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return frontend::MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return frontend::MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return frontend::MouseButton::middle;
        default:
            return frontend::MouseButton::other;
    }
}

frontend::FingerAction finger_action(Uint32 type) {
    return type == SDL_FINGERDOWN ? frontend::FingerAction::down
           : type == SDL_FINGERUP ? frontend::FingerAction::up
                                  : frontend::FingerAction::move;
}

Vec2 point(Sint32 x, Sint32 y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// SDL's codes for letters and digits are their ASCII values, so a subtraction gives the index:
// SDLK_c - SDLK_a is 2, "c". Keypad digits have other codes and come back empty. The view points
// at string literals, so it outlives the event.
std::string_view engine_key_name(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return letters[key - SDLK_a];
    if (key >= SDLK_0 && key <= SDLK_9) return digits[key - SDLK_0];
    for (const auto& [code, name] : special_keys)
        if (code == key) return name;
    return {};
}

std::optional<frontend::InputEvent> to_input_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::string_view name = engine_key_name(e.key.keysym.sym);
            if (e.key.repeat || name.empty()) return std::nullopt;
            return frontend::KeyEvent{name, e.type == SDL_KEYDOWN};
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return frontend::MouseMotionEvent{point(e.motion.x, e.motion.y), point(e.motion.xrel, e.motion.yrel)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return frontend::MouseButtonEvent{mouse_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                                              point(e.button.x, e.button.y)};
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its sign reversed, so a y of -1 there becomes 1.
            return frontend::WheelEvent{
                static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y)};
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Unlike the mouse's window points, a finger's place is a fraction of the window, 0 to
            // 1 on each axis, passed on unscaled.
            return frontend::FingerEvent{finger_action(e.type), e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}};
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return frontend::FocusLostEvent{};
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace quarnel::window
