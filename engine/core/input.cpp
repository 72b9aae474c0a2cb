/*
 * Gathers feeds in pending members and, in latch, turns them into the state that the readers
 * answer from until the next latch. Several feeds of one key, axis, button or finger between
 * latches leave just the last. latch keeps a fixed order: touches, keys, fed axes, key axes,
 * pointer, and at the end the finger that stands in for the mouse, which builds on what the
 * earlier steps settled.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {

struct KeyAxis {
    const char* axis;
    std::array<const char*, 2> negative, positive;
};

// Key names here must be lower case, as fold leaves them: latch_key_axes looks them up in held_
// without folding.
constexpr KeyAxis key_axes[] = {
    {"Horizontal", {"a", "left"}, {"d", "right"}},
    {"Vertical", {"s", "down"}, {"w", "up"}},
    {"Lift", {"left shift", "c"}, {"space", "r"}},
};

}  // namespace

std::string Input::fold(std::string_view name) {
    std::string s(name);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void Input::feed_key(std::string_view name, bool down) { pending_keys_[fold(name)] = down; }
// Axis names keep their case, unlike key names, so a reader must spell them exactly as fed.
void Input::feed_axis(std::string_view name, float value) { pending_axes_[std::string(name)] = value; }
void Input::feed_pointer_position(Vec2 position) {
    pending_pointer_ = position;
    pointer_moved_ = true;
}
void Input::feed_pointer_button(int button, bool down) {
    // 1 is down, 0 is up, and -1 means nothing was fed since the last latch.
    if (button >= 0 && button < 3) pending_buttons_[button] = down ? 1 : 0;
}

void Input::feed_touch(int finger, Vec2 position, bool down) { pending_touches_[finger] = {position, down}; }

bool Input::key(std::string_view name) const { return held_.count(fold(name)) > 0; }
bool Input::key_down(std::string_view name) const { return went_down_.count(fold(name)) > 0; }
bool Input::key_up(std::string_view name) const { return went_up_.count(fold(name)) > 0; }

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

static bool valid(int b) { return b >= 0 && b < 3; }
bool Input::pointer_button(int b) const { return valid(b) && buttons_[b]; }
bool Input::pointer_button_down(int b) const { return valid(b) && buttons_down_[b]; }
bool Input::pointer_button_up(int b) const { return valid(b) && buttons_up_[b]; }

void Input::latch_touches() {
    // A lifted finger has been reported as ended for one frame; it goes before the new feeds are
    // applied, so that the same finger id can begin again.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::ended; });
    for (Touch& t : touches_) {
        t.delta = {};
        t.phase = TouchPhase::stationary;
    }
    for (const auto& [id, fed] : pending_touches_) {
        int finger = id;
        auto [position, down] = fed;
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == finger; });
        if (it == touches_.end()) {
            if (down) touches_.push_back({finger, position, {}, TouchPhase::began});
            continue;
        }
        // The delta needs the old position, so it is taken first: from (10, 5) to (13, 5) gives
        // (3, 0) and the phase moved.
        it->delta = position - it->position;
        it->position = position;
        if (!down)
            it->phase = TouchPhase::ended;
        else if (it->delta.x != 0 || it->delta.y != 0)
            it->phase = TouchPhase::moved;
    }
    pending_touches_.clear();
}

void Input::latch() {
    latch_touches();
    went_down_.clear();
    went_up_.clear();
    for (auto& [name, down] : pending_keys_) {
        bool held = held_.count(name) > 0;
        if (down && !held) {
            held_.insert(name);
            went_down_.insert(name);
        }
        if (!down && held) {
            held_.erase(name);
            went_up_.insert(name);
        }
    }
    pending_keys_.clear();
    // Fed axes go in before latch_key_axes, so a key change in the same frame overrides them.
    for (auto& [name, value] : pending_axes_) axes_[name] = value;
    pending_axes_.clear();
    latch_key_axes();
    latch_pointer();
    if (std::any_of(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::began; }))
        touch_last_used_ = true;
    else if (!went_down_.empty() || mouse_used_)
        touch_last_used_ = false;
    touch_as_pointer();
}

void Input::latch_key_axes() {
    auto held = [&](const std::array<const char*, 2>& keys) {
        return held_.count(keys[0]) || held_.count(keys[1]) ? 1.0f : 0.0f;
    };
    auto changed = [&](const std::array<const char*, 2>& keys) {
        for (const char* k : keys)
            if (went_down_.count(k) || went_up_.count(k)) return true;
        return false;
    };
    // With a and d both held, Horizontal is 1 - 1 = 0; letting go of a makes it 1 - 0 = 1.
    for (const KeyAxis& a : key_axes)
        if (changed(a.negative) || changed(a.positive)) axes_[a.axis] = held(a.positive) - held(a.negative);
}

void Input::latch_pointer() {
    mouse_used_ = pointer_moved_;
    if (pointer_moved_) pointer_ = pending_pointer_;
    pointer_moved_ = false;
    for (int b = 0; b < 3; ++b) {
        buttons_down_[b] = buttons_up_[b] = false;
        if (pending_buttons_[b] < 0) continue;
        mouse_used_ = true;
        bool down = pending_buttons_[b] == 1;
        // Both edges compare with buttons_ before it takes the new state, so a repeated down gives
        // no second press.
        if (down && !buttons_[b]) buttons_down_[b] = true;
        if (!down && buttons_[b]) buttons_up_[b] = true;
        buttons_[b] = down;
        pending_buttons_[b] = -1;
    }
}

void Input::touch_as_pointer() {
    if (mouse_used_) {
        pointer_finger_.reset();
        pointer_from_touch_ = false;
        return;
    }
    if (!pointer_finger_) {
        auto began =
            std::find_if(touches_.begin(), touches_.end(), [](const Touch& t) { return t.phase == TouchPhase::began; });
        // A finger takes the pointer only as the sole touch in the list and while the left button
        // is up.
        if (began == touches_.end() || touches_.size() > 1 || buttons_[0]) return;
        pointer_finger_ = began->finger;
        pointer_from_touch_ = true;
        buttons_[0] = buttons_down_[0] = true;
    }
    auto it =
        std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.finger == *pointer_finger_; });
    if (it != touches_.end()) pointer_ = it->position;
    if (it == touches_.end() || it->phase == TouchPhase::ended) {
        // pointer_from_touch_ stays set after the lift, until a frame in which the mouse is used.
        pointer_finger_.reset();
        buttons_[0] = false;
        buttons_up_[0] = true;
    }
}

}  // namespace engine
