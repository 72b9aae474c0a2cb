// Pointer events of the UI: a component that implements PointerHandler beside
// Behaviour gets them while it is enabled on an active object.
//
// The mouse is one pointer and every finger on the screen another, each with
// its own hover and press, so a finger taps a button while another holds a
// stick. Enter and exit go to every object under a pointer and its
// ancestors, once each as the pointer comes and goes (a finger comes as it
// touches and goes as it lifts). Down, drag, up and click go to the nearest
// object, from the one hit upward, that carries a handler; up and drag go to
// the object that took the press wherever the pointer is by then, and a click
// follows the up when the pointer is still over that object and never went
// farther than drag_slop from where it pressed: a swipe clicks nothing.
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    static constexpr int mouse = -1;

    Vec2 position;        // screen pixels from the lower-left corner
    Vec2 delta;           // movement since the previous frame
    Vec2 press_position;  // where the current press began
    int button = 0;
    int pointer = mouse;  // the mouse, or the engine's number of the finger
};

// How far in screen pixels a press may travel and still be a tap: a twentieth
// of the screen's shorter side, some 7 mm on a phone held either way.
inline float drag_slop(Vec2 screen_size) { return std::min(screen_size.x, screen_size.y) / 20; }

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void on_pointer_enter(const PointerEvent&) {}
    virtual void on_pointer_exit(const PointerEvent&) {}
    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_drag(const PointerEvent&) {}
    virtual void on_pointer_up(const PointerEvent&) {}
    virtual void on_pointer_click(const PointerEvent&) {}
};

}  // namespace engine
