// OnScreenJoystick: a touch control over a rectangle of the screen that drives
// two named axes of VirtualInput.
//
// A finger (or, with no finger down, the mouse's left button) that goes down
// inside `area`, and not on a UI element, takes the joystick until it lifts;
// the axes return to 0 then.
//  - stick: the axes are the finger's offset from where it went down, divided
//    by `range` pixels and kept within the unit circle (a thumb stick);
//  - pad: the axes are the finger's movement this frame times `sensitivity`
//    per pixel (a swipe area, as for turning a camera), once the finger has
//    gone farther than the drag slop from where it went down: a tap never
//    turns anything.
// A stick is shown where its thumb went down (drawn by the UI renderer from
// shown(), centre() and knob()), and fades for a quarter second once let go.
// Scripts and buttons set the axes directly with set_axes and release; a value
// set so stays until it is released or a finger takes the joystick.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/core/input.h"

namespace engine {

enum class JoystickMode { stick, pad };

template <>
struct EnumNames<JoystickMode> {
    static constexpr std::array<std::pair<JoystickMode, const char*>, 2> names{
        {{JoystickMode::stick, "stick"}, {JoystickMode::pad, "pad"}}};
};

class OnScreenJoystick : public Behaviour {
public:
    std::string horizontal_axis = "Horizontal";
    std::string vertical_axis = "Vertical";
    JoystickMode mode = JoystickMode::stick;
    // The screen rectangle, as fractions of the screen's width and height from
    // the lower-left corner.
    Vec2 area_min{0, 0};
    Vec2 area_max{0.5f, 0.5f};
    float range = 100;         // stick: pixels for a full deflection
    float sensitivity = 0.1f;  // pad: axis units per pixel moved in a frame

    static constexpr float fade_seconds = 0.25f;

    Vec2 value() const { return value_; }
    bool held() const { return finger_.has_value(); }
    // How much of the drawn stick shows: 1 while held, down to 0 as it fades.
    float shown() const { return shown_; }
    // The stick's base, where the thumb went down, and its knob, the thumb
    // kept within `range`; in screen pixels.
    Vec2 centre() const { return press_position_; }
    Vec2 knob() const { return press_position_ + value_ * range; }
    void set_axes(Vec2 value);
    void release();

    // Called by VirtualInput once per frame, after input is latched.
    void read(const Input& input);

    void on_enable() override;
    void on_disable() override;

private:
    static constexpr int mouse_finger = -1;

    bool in_area(Vec2 screen_point) const;
    bool free_area(Vec2 screen_point) const;
    void take(int finger, Vec2 position);
    void follow(Vec2 position, Vec2 delta);
    void publish();

    void fade();

    Vec2 value_;
    std::optional<int> finger_;
    bool travelled_ = false;  // pad: the finger went beyond the drag slop
    float shown_ = 0;
    Vec2 press_position_;
    Vec2 last_position_;
};

}  // namespace engine
