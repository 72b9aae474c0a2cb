// The page's keyboard, mouse, wheel and touch events, and its losing the
// focus, as the shared input mapper takes them (app/frontend/input_event.h).
//
// Every event on the canvas is the game's: a touch neither scrolls, zooms
// nor turns into a mouse click, and the wheel does not scroll the page. Keys
// the game reads are kept from the page, except those the browser needs for
// itself (F5 reloads, F11 goes full screen, F12 opens its tools), which go
// both ways. A key or finger still down when the page loses the focus is let
// go, since its own release will never come.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "app/frontend/input_event.h"

namespace quarnel::web {

// The engine's name of a key by its DOM code ("KeyW" is "w", "ArrowLeft"
// "left"), or empty for a key the game never reads. Codes name places on the
// keyboard, so WASD stays where it is on any layout.
std::string_view engine_key_name(std::string_view code);

class Html5Input {
public:
    using Sink = std::function<void(const frontend::InputEvent&)>;

    // Listens on the window (keys, focus) and on the canvas `#canvas`.
    explicit Html5Input(Sink sink);
    ~Html5Input();
    Html5Input(const Html5Input&) = delete;
    Html5Input& operator=(const Html5Input&) = delete;

    // Called by the page's listeners.
    bool key(std::string_view code, bool down, bool repeat);
    void mouse_button(int dom_button, bool down, engine::Vec2 at);
    void mouse_motion(engine::Vec2 at, engine::Vec2 moved);
    void wheel(float notches) { sink_(frontend::WheelEvent{notches}); }
    void finger(frontend::FingerAction action, long id, engine::Vec2 at, engine::Vec2 canvas_size);
    void focus_lost();
    void pointer_released();  // the pointer lock ended

private:
    Sink sink_;
    std::set<std::string_view> keys_down_;
    std::map<long, engine::Vec2> fingers_;  // down, where they were last
};

}  // namespace quarnel::web
