// What a front-end's window or page reports of the keyboard, mouse and touch
// screen, each front-end translating its own events (SDL's, the browser's)
// into these for the one input mapper they share. Window points count from
// the window's top-left corner (a page's CSS pixels); a finger's place is a
// fraction of the window's width and height from the same corner.
#pragma once

#include <cstdint>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace quarnel::frontend {

// A key by its engine name ("w", "escape", "left shift"); a front-end sends
// only keys that have one, and no repeats of a key held down.
struct KeyEvent {
    std::string_view key;
    bool down = false;
};

enum class MouseButton { left, right, middle, other };

struct MouseButtonEvent {
    MouseButton button = MouseButton::left;
    bool down = false;
    engine::Vec2 at;  // window points
};

struct MouseMotionEvent {
    engine::Vec2 at;     // window points
    engine::Vec2 moved;  // since the last motion, window points, y downward
};

struct WheelEvent {
    float notches = 0;  // away from the player positive
};

enum class FingerAction { down, move, up };

struct FingerEvent {
    FingerAction action = FingerAction::down;
    std::int64_t id = 0;  // the front-end's own, steady while the finger stays down
    engine::Vec2 at;      // fractions of the window from the top-left
};

// The window or page lost the keyboard's focus, or the browser let the
// captured mouse go.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, MouseButtonEvent, MouseMotionEvent, WheelEvent, FingerEvent, FocusLostEvent>;

}  // namespace quarnel::frontend
