// Turns a front-end's keyboard, mouse and touch events (input_event.h) into
// the engine's input: keys by their engine names (the engine works the
// movement axes from them), "Mouse ScrollWheel" from the wheel, the pointer
// from the mouse and touches from the fingers (the on-screen joysticks and
// the UI read those). The desktop window and the browser page share it.
//
// "Mouse X" and "Mouse Y" come from mouse motion while the right button is
// held, or while the mouse is captured: a left click that starts and ends on
// the free screen (no UI under the pointer) captures it, and Escape, a touch,
// losing the focus or a UI element showing up under the pointer release it.
// While captured the pointer stays where the click was and the left button
// clicks nothing; the front-end hides the cursor and keeps the mouse in.
// Holding Alt shows the pointer for the UI, whose buttons it clicks, and
// letting Alt go captures the mouse again. The Escape that releases the
// mouse is not the game's: it never also pauses. Alt is never the game's.
//
// A key, button or finger let go before the step that would see it pressed
// (a quick click, a tap) is let go a step later, so the game sees every press.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/frontend/input_event.h"
#include "engine/core/input.h"

namespace quarnel::frontend {

class InputMapper {
public:
    static constexpr float mouse_axis_per_pixel = 0.1f;
    static constexpr float scroll_per_notch = 0.1f;

    // Whether a UI element lies under a screen point.
    using UiHitTest = std::function<bool(engine::Vec2 screen_point)>;

    explicit InputMapper(engine::Input& input, UiHitTest ui_at = {}) : input_(input), ui_at_(std::move(ui_at)) {}

    // Window points (events) and drawable pixels (the screen) differ on
    // high-density displays.
    void set_sizes(engine::Vec2 window_size, engine::Vec2 drawable_size);
    void handle(const InputEvent& event);
    // Before each step of the world, after the frame's events: feeds the
    // axes summed since the last step and the releases held back a step.
    void finish_frame();
    bool captured() const { return captured_; }
    // Where the engine's pointer is, in window points: a cursor shown again goes there.
    engine::Vec2 pointer_in_window() const { return to_window(pointer_); }

    // The events a mouse sends to put the pointer at a screen point (pixels
    // from the lower-left corner) and press or release a button (0 left, 1
    // right, 2 middle).
    std::vector<InputEvent> pointer_events(engine::Vec2 screen_point, std::optional<bool> down, int button = 0) const;
    // The event a touch screen sends for a finger at a screen point.
    InputEvent finger_event(FingerAction action, std::int64_t finger, engine::Vec2 screen_point) const;
    // Where a left click or a touch ends, in screen pixels; empty for any other event.
    std::optional<engine::Vec2> released_at(const InputEvent& event) const;
    // Whether the event is the mouse's or a finger's (the ads on screen take those).
    static bool pointer_event(const InputEvent& event);
    // Whether the event lifts a finger that the game holds: one that touched
    // before a full-screen ad took the fingers, whose lift the game must see
    // still, or the finger would hold the move stick and the pointer on.
    bool lifts_held_finger(const InputEvent& event) const;

private:
    void apply(const InputEvent& event);
    engine::Vec2 to_screen(engine::Vec2 window_point) const;
    engine::Vec2 to_window(engine::Vec2 screen_point) const;
    void key(const KeyEvent& e);
    void alt(bool down);
    void release();  // of the capture
    void mouse_button(const MouseButtonEvent& e);
    void mouse_motion(const MouseMotionEvent& e);
    void finger(const FingerEvent& e);
    int finger_number(std::int64_t id);
    bool over_ui(engine::Vec2 screen_point) const { return ui_at_ && ui_at_(screen_point); }

    engine::Input& input_;
    UiHitTest ui_at_;
    engine::Vec2 window_size_{1, 1}, drawable_size_{1, 1};
    bool looking_ = false;  // right button held
    bool captured_ = false;
    bool alt_freed_ = false;            // Alt shows the pointer; letting it go captures again
    bool released_this_frame_ = false;  // the capture ended since the last step
    bool escape_taken_ = false;         // the Escape held down let the mouse go
    bool left_press_free_ = false;      // the left button went down over no UI
    engine::Vec2 pointer_;              // where the engine's pointer is, in screen pixels
    engine::Vec2 look_motion_;
    float scroll_ = 0;
    bool looked_ = false;  // the mouse moved or scrolled in the last frame
    std::map<std::int64_t, int> fingers_;
    std::set<std::pair<int, std::string>> pressed_;  // since the last step: kind, which
    std::vector<InputEvent> held_back_, due_;        // releases for the next step, and for this one
};

}  // namespace quarnel::frontend
