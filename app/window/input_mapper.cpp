/*
 * Feeds the engine's input from SDL events, and builds such events for scripted pointers and
 * fingers. Events enter through handle, which applies them at once, except a release whose press
 * came in the same frame: that one waits in held_back_, then due_. Look motion and scroll add up
 * until finish_frame feeds them as axes, so it must run once after each frame's events. The
 * pointer, the capture state and the finger numbers last from frame to frame.
 */
#include "app/window/input_mapper.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quarnel::window {

namespace {

using engine::Vec2;

// The count must match the entries: a spare slot would hold code 0 with a null name, and
// SDLK_UNKNOWN, which is 0, would match it.
constexpr std::array<std::pair<SDL_Keycode, const char*>, 26> special_keys{{
    {SDLK_ESCAPE, "escape"},   {SDLK_SPACE, "space"},     {SDLK_RETURN, "enter"},     {SDLK_KP_ENTER, "enter"},
    {SDLK_TAB, "tab"},         {SDLK_BACKSPACE, "backspace"}, {SDLK_UP, "up"},        {SDLK_DOWN, "down"},
    {SDLK_LEFT, "left"},       {SDLK_RIGHT, "right"},     {SDLK_LSHIFT, "left shift"}, {SDLK_RSHIFT, "right shift"},
    {SDLK_LCTRL, "left ctrl"}, {SDLK_RCTRL, "right ctrl"}, {SDLK_F1, "f1"},           {SDLK_F2, "f2"},
    {SDLK_F3, "f3"},           {SDLK_F4, "f4"},           {SDLK_F5, "f5"},            {SDLK_F6, "f6"},
    {SDLK_F7, "f7"},           {SDLK_F8, "f8"},           {SDLK_F9, "f9"},            {SDLK_F10, "f10"},
    {SDLK_F11, "f11"},         {SDLK_F12, "f12"},
}};

constexpr const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                   "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
constexpr const char* digits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

}  // namespace

// SDL's codes for letters and digits run in order, so the offset is the index: SDLK_d - SDLK_a is
// 3, which gives "d". Other keys are searched for in the table; an unlisted one gives an empty
// view.
std::string_view engine_key_name(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return letters[key - SDLK_a];
    if (key >= SDLK_0 && key <= SDLK_9) return digits[key - SDLK_0];
    for (const auto& [code, name] : special_keys)
        if (code == key) return name;
    return {};
}

// No size may have a zero side: to_screen divides by the window's, pointer_events and finger_event
// by the drawable's.
void InputMapper::set_sizes(Vec2 window_size, Vec2 drawable_size) {
    window_size_ = window_size;
    drawable_size_ = drawable_size;
}

namespace {

// The key, mouse button or finger that an event presses or releases.
struct Control {
    // The kind (0 key, 1 mouse button, 2 finger) keeps equal codes apart: the left button and a
    // finger with id 1 are different controls.
    std::pair<int, std::int64_t> id;  // kind, code
    bool release;
};

// Key repeats and mouse events made from touches give nothing, so they neither count as presses
// nor get held back.
std::optional<Control> control_of(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) return std::nullopt;
            return Control{{0, e.key.keysym.sym}, e.type == SDL_KEYUP};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return std::nullopt;
            return Control{{1, e.button.button}, e.type == SDL_MOUSEBUTTONUP};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            return Control{{2, e.tfinger.fingerId}, e.type == SDL_FINGERUP};
        default:
            return std::nullopt;
    }
}

}  // namespace

// A press and release within one frame would leave the control up before finish_frame, and a quick
// tap could go unnoticed. The press is applied now and the release kept; the release of a control
// pressed in an earlier frame goes straight through.
void InputMapper::handle(const SDL_Event& event) {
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

void InputMapper::apply(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!event.key.repeat) key(event.key.keysym.sym, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEMOTION:
            // Touches also arrive as mouse events; the fingers already tell them.
            if (event.motion.which != SDL_TOUCH_MOUSEID) mouse_motion(event.motion);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID) mouse_button(event.button);
            break;
        case SDL_MOUSEWHEEL:
            // Several wheel events in a frame add up; a flipped wheel reports the opposite sign,
            // so it is turned back.
            scroll_ += static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Any touch ends the mouse capture, even a finger that only moves.
            captured_ = false;
            finger(event.tfinger);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) captured_ = false;
            break;
        default:
            break;
    }
}

// A tap in frame 1 has its release moved to due_ at the end of frame 1 and applied at the end of
// frame 2. If the control is pressed again in frame 2, the old release is dropped so that it
// cannot end the new press. Only events control_of recognises are stored, so its result can be
// dereferenced here.
void InputMapper::finish_frame() {
    // A release held back a step ago goes now, unless pressed again since.
    for (const SDL_Event& e : due_)
        if (!pressed_.contains(control_of(e)->id)) apply(e);
    // Must follow the loop above, which still reads due_ and pressed_.
    due_ = std::move(held_back_);
    held_back_.clear();
    pressed_.clear();
    // Checked each frame, not only on mouse events, because the UI can appear under a pointer that
    // stands still.
    if (captured_ && over_ui(pointer_)) captured_ = false;
    // Fed while the mouse moves and once more as it stops, so that a value a
    // script feeds the axes stands between the mouse's own.
    const bool looked = look_motion_ != Vec2{} || scroll_ != 0;
    // The extra round after the motion stops feeds zeros, or the axes would keep their last value.
    // A sum of 12 pixels feeds 1.2.
    if (looked || looked_) {
        input_.feed_axis("Mouse X", look_motion_.x * mouse_axis_per_pixel);
        input_.feed_axis("Mouse Y", look_motion_.y * mouse_axis_per_pixel);
        input_.feed_axis("Mouse ScrollWheel", scroll_ * scroll_per_notch);
    }
    looked_ = looked;
    look_motion_ = {};
    scroll_ = 0;
}

// The inverse of to_screen: with a 960x540 window and a 1920x1080 drawable, screen point (480,
// 270) becomes window point (240, 405). The motion comes first, so the pointer has arrived before
// the button changes; without `down` it is the only event.
std::vector<SDL_Event> InputMapper::pointer_events(Vec2 screen_point, std::optional<bool> down, int button) const {
    const float x = screen_point.x * window_size_.x / drawable_size_.x;
    const float y = (drawable_size_.y - screen_point.y) * window_size_.y / drawable_size_.y;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = static_cast<Sint32>(x);
    motion.motion.y = static_cast<Sint32>(y);
    // From where the pointer is, as a hand's motion comes: a script's drag with the right button looks.
    const Vec2 from{pointer_.x * window_size_.x / drawable_size_.x,
                    (drawable_size_.y - pointer_.y) * window_size_.y / drawable_size_.y};
    // Both ends are cut to whole pixels before subtracting, so the relative motion agrees with the
    // integer positions.
    motion.motion.xrel = motion.motion.x - static_cast<Sint32>(from.x);
    motion.motion.yrel = motion.motion.y - static_cast<Sint32>(from.y);
    std::vector<SDL_Event> events{motion};
    if (down) {
        static constexpr Uint8 sdl_buttons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
        SDL_Event press{};
        press.type = *down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // Numbers outside the table are clamped: -1 presses left, 5 presses middle.
        press.button.button = sdl_buttons[std::clamp(button, 0, 2)];
        press.button.x = motion.motion.x;
        press.button.y = motion.motion.y;
        events.push_back(press);
    }
    return events;
}

// SDL gives finger positions as fractions of the window from its top left, hence the division and
// the flipped y; finger() undoes both.
SDL_Event InputMapper::finger_event(Uint32 type, SDL_FingerID finger, Vec2 screen_point) const {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = screen_point.x / drawable_size_.x;
    e.tfinger.y = 1 - screen_point.y / drawable_size_.y;
    return e;
}

// Only the left button and fingers count; the point is in drawable pixels from the lower left. A
// finger lifted at y 0.25 on a 1080 pixel high drawable gives 810.
std::optional<Vec2> InputMapper::released_at(const SDL_Event& e) const {
    if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
        return to_screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    if (e.type == SDL_FINGERUP) return Vec2{e.tfinger.x * drawable_size_.x, (1 - e.tfinger.y) * drawable_size_.y};
    return std::nullopt;
}

bool InputMapper::pointer_event(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return true;
        default: return false;
    }
}

Vec2 InputMapper::to_screen(float window_x, float window_y) const {
    const float sx = drawable_size_.x / window_size_.x;
    const float sy = drawable_size_.y / window_size_.y;
    return {window_x * sx, drawable_size_.y - window_y * sy};
}

// Escape frees the mouse and is still fed as a key.
void InputMapper::key(SDL_Keycode code, bool down) {
    if (code == SDLK_ESCAPE && down) captured_ = false;
    if (std::string_view name = engine_key_name(code); !name.empty()) input_.feed_key(name, down);
}

void InputMapper::mouse_button(const SDL_MouseButtonEvent& e) {
    const bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // Other buttons become -1: they still move the pointer but press nothing.
    const int button = e.button == SDL_BUTTON_LEFT ? 0 : e.button == SDL_BUTTON_RIGHT ? 1 : e.button == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (captured_) {
        // The cursor is hidden: the left button would click what the player cannot see.
        input_.feed_pointer_position(pointer_);
        // Above 0 leaves out both the left button and the unknown ones.
        if (button > 0) input_.feed_pointer_button(button, down);
        if (button == 1) looking_ = down;
        return;
    }
    pointer_ = to_screen(static_cast<float>(e.x), static_cast<float>(e.y));
    input_.feed_pointer_position(pointer_);
    if (button < 0) return;
    input_.feed_pointer_button(button, down);
    if (button == 1) looking_ = down;
    // Capture takes a left press and release that both miss the UI, so a drag begun on a button
    // and let go over the world does not capture.
    if (button == 0 && down) left_press_free_ = !over_ui(pointer_);
    if (button == 0 && !down && left_press_free_ && !over_ui(pointer_)) captured_ = true;
}

void InputMapper::mouse_motion(const SDL_MouseMotionEvent& e) {
    // While captured the pointer stays where it was, and only the relative motion below counts.
    if (!captured_) pointer_ = to_screen(static_cast<float>(e.x), static_cast<float>(e.y));
    input_.feed_pointer_position(pointer_);
    // Screen y grows upward, window y downward.
    if (looking_ || captured_)
        look_motion_ = look_motion_ + Vec2{static_cast<float>(e.xrel), static_cast<float>(-e.yrel)};
}

void InputMapper::finger(const SDL_TouchFingerEvent& e) {
    const int number = finger_number(e.fingerId);
    const Vec2 position{e.x * drawable_size_.x, (1 - e.y) * drawable_size_.y};
    const bool lifted = e.type == SDL_FINGERUP;
    input_.feed_touch(number, position, !lifted);
    // Erased after the feed, so the lift carries the finger's own number before that number
    // becomes free.
    if (lifted) fingers_.erase(e.fingerId);
}

// The engine numbers fingers from 0, reusing the number of one that lifted.
int InputMapper::finger_number(SDL_FingerID id) {
    if (auto found = fingers_.find(id); found != fingers_.end()) return found->second;
    // Takes the lowest free number: with 0, 1 and 2 down, lifting 1 gives the next finger 1.
    int number = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == number; })) ++number;
    fingers_[id] = number;
    return number;
}

}  // namespace quarnel::window
