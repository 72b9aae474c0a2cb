// Pointer events of the UI: a component that implements PointerHandler beside
// Behaviour gets them while it is enabled on an active object.
//
// Enter and exit go to every object under the pointer and its ancestors, once
// each as the pointer comes and goes. Down, drag, up and click go to the
// nearest object, from the one hit upward, that carries a handler; up and drag
// go to the object that took the press wherever the pointer is by then, and a
// click follows the up when the pointer is still over that object.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct PointerEvent {
    Vec2 position;        // screen pixels from the lower-left corner
    Vec2 delta;           // movement since the previous frame
    Vec2 press_position;  // where the current press began
    int button = 0;
};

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
