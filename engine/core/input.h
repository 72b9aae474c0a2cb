// Input, fed by whoever drives the world (a script, the window) and latched at
// the start of each frame: keys and buttons that went down or up during the
// frame, axes, the pointer and touches. The pointer and touches are in screen
// pixels from the lower-left corner.
//
// Keys also work the movement axes, as a keyboard's player expects: WASD or
// the arrows "Horizontal" and "Vertical", Space or R up and Shift or C down
// "Lift". A frame in which one of an axis's keys goes down or up sets the
// axis from the keys held; between such frames a fed value stands.
//
// The first finger to touch an empty screen also moves the pointer and holds
// its left button until it lifts, for the readers of a single pointer; a
// frame in which the mouse feeds the pointer leaves the pointer to it. The UI
// takes every finger as a pointer of its own (ui_events.h), and the mouse's
// pointer only while the mouse moved it last.
//
// It also holds the device switches that input code sets: the gyroscope, the
// mouse cursor's visibility and head-tracking recentres (counted).
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/key_code.h"
#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 delta;  // since the previous frame
    TouchPhase phase = TouchPhase::began;
};

class Input {
public:
    // Feeding: takes effect at the next latch.
    void feed_key(std::string_view name, bool down);
    void feed_axis(std::string_view name, float value);
    void feed_pointer_position(Vec2 position);
    void feed_pointer_button(int button, bool down);
    // A finger down (or moved) at a position, or lifted.
    void feed_touch(int finger, Vec2 position, bool down = true);

    // A key was fed since the last latch: the next frame sees it change.
    bool keys_fed() const { return !pending_keys_.empty(); }

    // Reading. Key names are lower case ("escape", "f9", "u"); the lookup folds case.
    bool key(std::string_view name) const;
    bool key_down(std::string_view name) const;  // went down this frame
    bool key_up(std::string_view name) const;    // went up this frame
    float axis(std::string_view name) const;
    Vec2 pointer_position() const { return pointer_; }
    // The mouse moved or pressed a button since the previous latch.
    bool mouse_used() const { return mouse_used_; }
    // The player's hands were last on the touch screen: a finger came down
    // after the last key or mouse use (for hints that name the controls).
    bool touch_last_used() const { return touch_last_used_; }
    bool pointer_button(int button = 0) const;
    bool pointer_button_down(int button = 0) const;
    bool pointer_button_up(int button = 0) const;
    // A finger moved the pointer last, not the mouse.
    bool pointer_from_touch() const { return pointer_from_touch_; }
    // Every key held and every axis fed so far, for whoever records a session.
    const std::set<std::string>& held_keys() const { return held_; }
    const std::map<std::string, float, std::less<>>& axes() const { return axes_; }
    bool key(KeyCode key) const { return this->key(key_name(key)); }
    bool key_down(KeyCode key) const { return key_down(key_name(key)); }
    bool key_up(KeyCode key) const { return key_up(key_name(key)); }

    // Fingers on the screen this frame, in the order they touched; a lifted
    // one is reported once, as ended.
    std::size_t touch_count() const { return touches_.size(); }
    const Touch& touch(std::size_t index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }

    bool gyroscope_enabled() const { return gyroscope_enabled_; }
    void set_gyroscope_enabled(bool enabled) { gyroscope_enabled_ = enabled; }
    bool cursor_visible() const { return cursor_visible_; }
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
    void recentre_head_tracking() { ++head_tracking_recentres_; }
    int head_tracking_recentres() const { return head_tracking_recentres_; }

    void latch();

private:
    static std::string fold(std::string_view name);
    void latch_touches();
    void latch_key_axes();
    void latch_pointer();
    void touch_as_pointer();

    std::set<std::string> held_, went_down_, went_up_;
    std::map<std::string, bool> pending_keys_;
    std::map<std::string, float, std::less<>> axes_, pending_axes_;
    Vec2 pointer_, pending_pointer_;
    bool buttons_[3] = {}, buttons_down_[3] = {}, buttons_up_[3] = {};
    int pending_buttons_[3] = {-1, -1, -1};
    bool pointer_moved_ = false;
    bool mouse_used_ = false;
    bool touch_last_used_ = false;
    std::optional<int> pointer_finger_;  // the touch that drives the pointer
    bool pointer_from_touch_ = false;
    std::vector<Touch> touches_;
    std::map<int, std::pair<Vec2, bool>> pending_touches_;  // finger: position, down
    bool gyroscope_enabled_ = false;
    bool cursor_visible_ = true;
    int head_tracking_recentres_ = 0;
};

}  // namespace engine
