#include "app/frontend/input_mapper.h"

#include <algorithm>
#include <type_traits>

namespace quarnel::frontend {

namespace {

using engine::Vec2;

// These numbers are what the engine is fed; -1 marks a button it has no number for.
int button_number(MouseButton button) {
    switch (button) {
        case MouseButton::left:
            return 0;
        case MouseButton::right:
            return 1;
        case MouseButton::middle:
            return 2;
        default:
            return -1;
    }
}

// The key, mouse button or finger that an event presses or releases.
struct Control {
    // The kind keeps the key "1", mouse button 1 and finger 1 apart in the set of pressed
    // controls.
    std::pair<int, std::string> id;  // kind, which
    bool release;
};

// Motion, wheel, finger moves and lost focus press nothing, so they give nothing and are never
// held back.
std::optional<Control> control_of(const InputEvent& event) {
    if (const auto* e = std::get_if<KeyEvent>(&event)) return Control{{0, std::string(e->key)}, !e->down};
    if (const auto* e = std::get_if<MouseButtonEvent>(&event))
        return Control{{1, std::to_string(button_number(e->button))}, !e->down};
    if (const auto* e = std::get_if<FingerEvent>(&event); e && e->action != FingerAction::move)
        return Control{{2, std::to_string(e->id)}, e->action == FingerAction::up};
    return std::nullopt;
}

}  // namespace

// Both sizes are used as divisors, so they must be set and nonzero before points are converted.
// They differ where a window point covers several pixels.
void InputMapper::set_sizes(Vec2 window_size, Vec2 drawable_size) {
    window_size_ = window_size;
    drawable_size_ = drawable_size;
}

// A quick tap can press and release between two steps, and the world would then never see it down.
// The release of a control pressed since the last finish_frame is therefore queued instead of
// applied.
void InputMapper::handle(const InputEvent& event) {
    if (const auto control = control_of(event)) {
        if (!control->release) {
            pressed_.insert(control->id);
        } else if (pressed_.contains(control->id)) {
            held_back_.push_back(event);
            return;
        }
    }
    apply(event);
}

void InputMapper::apply(const InputEvent& event) {
    std::visit(
        [this](const auto& e) {
            using Event = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<Event, KeyEvent>) {
                key(e);
            } else if constexpr (std::is_same_v<Event, MouseButtonEvent>) {
                mouse_button(e);
            } else if constexpr (std::is_same_v<Event, MouseMotionEvent>) {
                mouse_motion(e);
            } else if constexpr (std::is_same_v<Event, WheelEvent>) {
                scroll_ += e.notches;
            } else if constexpr (std::is_same_v<Event, FingerEvent>) {
                release();
                finger(e);
            } else {
                release();  // the focus went elsewhere, or the browser let the mouse go
            }
        },
        event);
}

void InputMapper::finish_frame() {
    // A release held back a step ago goes now, unless pressed again since.
    for (const InputEvent& e : due_)
        if (!pressed_.contains(control_of(e)->id)) apply(e);
    due_ = std::move(held_back_);
    held_back_.clear();
    pressed_.clear();
    if (captured_ && over_ui(pointer_)) release();
    released_this_frame_ = false;
    // Fed while the mouse moves and once more as it stops, so that a value a
    // script feeds the axes stands between the mouse's own.
    const bool looked = look_motion_ != Vec2{} || scroll_ != 0;
    if (looked || looked_) {
        input_.feed_axis("Mouse X", look_motion_.x * mouse_axis_per_pixel);
        input_.feed_axis("Mouse Y", look_motion_.y * mouse_axis_per_pixel);
        input_.feed_axis("Mouse ScrollWheel", scroll_ * scroll_per_notch);
    }
    looked_ = looked;
    look_motion_ = {};
    scroll_ = 0;
}

std::vector<InputEvent> InputMapper::pointer_events(Vec2 screen_point, std::optional<bool> down, int button) const {
    const Vec2 at = to_window(screen_point);
    // From where the pointer is, as a hand's motion comes: a script's drag with the right button looks.
    std::vector<InputEvent> events{MouseMotionEvent{at, at - to_window(pointer_)}};
    if (down) {
        static constexpr MouseButton buttons[] = {MouseButton::left, MouseButton::right, MouseButton::middle};
        events.push_back(MouseButtonEvent{buttons[std::clamp(button, 0, 2)], *down, at});
    }
    return events;
}

// Undoes the conversion in finger(): at a drawable height of 1200, screen y 900 becomes 0.25 from
// the top.
InputEvent InputMapper::finger_event(FingerAction action, std::int64_t finger, Vec2 screen_point) const {
    return FingerEvent{action, finger, {screen_point.x / drawable_size_.x, 1 - screen_point.y / drawable_size_.y}};
}

// The screen point where a left click or a touch ends; other events give nothing.
std::optional<Vec2> InputMapper::released_at(const InputEvent& event) const {
    if (const auto* e = std::get_if<MouseButtonEvent>(&event); e && e->button == MouseButton::left && !e->down)
        return to_screen(e->at);
    if (const auto* e = std::get_if<FingerEvent>(&event); e && e->action == FingerAction::up)
        return Vec2{e->at.x * drawable_size_.x, (1 - e->at.y) * drawable_size_.y};
    return std::nullopt;
}

bool InputMapper::pointer_event(const InputEvent& event) {
    return std::holds_alternative<MouseButtonEvent>(event) || std::holds_alternative<MouseMotionEvent>(event) ||
           std::holds_alternative<WheelEvent>(event) || std::holds_alternative<FingerEvent>(event);
}

// Ask before the release is applied, as finger() then forgets the id.
bool InputMapper::lifts_held_finger(const InputEvent& event) const {
    const auto* e = std::get_if<FingerEvent>(&event);
    return e && e->action == FingerAction::up && fingers_.contains(e->id);
}

Vec2 InputMapper::to_screen(Vec2 window_point) const {
    const float sx = drawable_size_.x / window_size_.x;
    const float sy = drawable_size_.y / window_size_.y;
    return {window_point.x * sx, drawable_size_.y - window_point.y * sy};
}

Vec2 InputMapper::to_window(Vec2 screen_point) const {
    return {screen_point.x * window_size_.x / drawable_size_.x,
            (drawable_size_.y - screen_point.y) * window_size_.y / drawable_size_.y};
}

void InputMapper::key(const KeyEvent& e) {
    if (e.key == "left alt" || e.key == "right alt") return alt(e.down);
    // The Escape that lets the mouse go is the mouse's, not the game's: it does
    // not also pause. A browser may report it just after the capture ended.
    if (e.key == "escape" && e.down && (captured_ || released_this_frame_)) {
        release();
        escape_taken_ = true;
        return;
    }
    if (e.key == "escape" && !e.down && escape_taken_) {
        escape_taken_ = false;
        return;
    }
    input_.feed_key(e.key, e.down);
}

// Held, Alt shows the pointer where the capturing click was, for the UI;
// let go, the mouse looks again.
void InputMapper::alt(bool down) {
    if (down && captured_) {
        release();
        alt_freed_ = true;
    } else if (!down && alt_freed_) {
        alt_freed_ = false;
        captured_ = !over_ui(pointer_);
    }
}

void InputMapper::release() {
    if (captured_) released_this_frame_ = true;
    captured_ = false;
    alt_freed_ = false;
}

void InputMapper::mouse_button(const MouseButtonEvent& e) {
    const int button = button_number(e.button);
    if (captured_) {
        // The cursor is hidden: the left button would click what the player cannot see.
        input_.feed_pointer_position(pointer_);
        if (button > 0) input_.feed_pointer_button(button, e.down);
        // Followed during capture too, so that a right button let go then does not leave looking_
        // on.
        if (button == 1) looking_ = e.down;
        return;
    }
    pointer_ = to_screen(e.at);
    input_.feed_pointer_position(pointer_);
    if (button < 0) return;
    input_.feed_pointer_button(button, e.down);
    if (button == 1) looking_ = e.down;
    // Capture needs both the press and the release off the UI, so a drag that starts on a button
    // and ends beside it does not capture.
    if (button == 0 && e.down) left_press_free_ = !over_ui(pointer_);
    if (button == 0 && !e.down && left_press_free_ && !over_ui(pointer_)) captured_ = true;
}

void InputMapper::mouse_motion(const MouseMotionEvent& e) {
    // During capture the pointer stays where it was, and only the distance moved counts.
    if (!captured_) pointer_ = to_screen(e.at);
    input_.feed_pointer_position(pointer_);
    // Screen y grows upward, window y downward.
    if (looking_ || captured_) look_motion_ = look_motion_ + Vec2{e.moved.x, -e.moved.y};
}

void InputMapper::finger(const FingerEvent& e) {
    const int number = finger_number(e.id);
    const Vec2 position{e.at.x * drawable_size_.x, (1 - e.at.y) * drawable_size_.y};
    const bool lifted = e.action == FingerAction::up;
    input_.feed_touch(number, position, !lifted);
    // The number is freed only after the lift has been fed under it.
    if (lifted) fingers_.erase(e.id);
}

// The engine numbers fingers from 0, reusing the number of one that lifted.
int InputMapper::finger_number(std::int64_t id) {
    if (auto found = fingers_.find(id); found != fingers_.end()) return found->second;
    // Takes the lowest free number: with 0, 1 and 2 down, lifting 1 makes the next finger 1, while
    // the others keep theirs.
    int number = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == number; })) ++number;
    fingers_[id] = number;
    return number;
}

}  // namespace quarnel::frontend
