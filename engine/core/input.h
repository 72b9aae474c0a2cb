// Input, fed by whoever drives the world (a script, the window) and latched at
// the start of each frame: keys and buttons that went down or up during the
// frame, axes and the pointer.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class Input {
public:
    // Feeding: takes effect at the next latch.
    void feed_key(std::string_view name, bool down);
    void feed_axis(std::string_view name, float value);
    void feed_pointer_position(Vec2 position);
    void feed_pointer_button(int button, bool down);

    // Reading. Key names are lower case ("escape", "f9", "u"); the lookup folds case.
    bool key(std::string_view name) const;
    bool key_down(std::string_view name) const;  // went down this frame
    bool key_up(std::string_view name) const;    // went up this frame
    float axis(std::string_view name) const;
    Vec2 pointer_position() const { return pointer_; }
    bool pointer_button(int button = 0) const;
    bool pointer_button_down(int button = 0) const;
    bool pointer_button_up(int button = 0) const;

    void latch();

private:
    static std::string fold(std::string_view name);

    std::set<std::string> held_, went_down_, went_up_;
    std::map<std::string, bool> pending_keys_;
    std::map<std::string, float, std::less<>> axes_, pending_axes_;
    Vec2 pointer_, pending_pointer_;
    bool buttons_[3] = {}, buttons_down_[3] = {}, buttons_up_[3] = {};
    int pending_buttons_[3] = {-1, -1, -1};
    bool pointer_moved_ = false;
};

}  // namespace engine
