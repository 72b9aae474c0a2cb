/*
 * Turns a touch or mouse drag into a value for two named axes. Each read first fades the drawn
 * stick, then either follows the finger that holds the joystick or looks for a new press to take
 * it. Taking, following, releasing and setting from a script all write value_ and then publish it
 * to VirtualInput. An idle read publishes nothing, which is why a value set by a script lasts.
 */
#include "engine/packages/joystick/on_screen_joystick.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_events.h"

namespace engine {

static const Registration<OnScreenJoystick> registration("OnScreenJoystick", [](auto& c) {
    c.field("horizontal_axis", &OnScreenJoystick::horizontal_axis);
    c.field("vertical_axis", &OnScreenJoystick::vertical_axis);
    c.field("mode", &OnScreenJoystick::mode);
    c.field("area_min", &OnScreenJoystick::area_min);
    c.field("area_max", &OnScreenJoystick::area_max);
    c.field("range", &OnScreenJoystick::range, package_checks::positive);
    c.field("sensitivity", &OnScreenJoystick::sensitivity, package_checks::not_negative);
    c.op("set_axes", &OnScreenJoystick::set_axes);
    c.op("release", &OnScreenJoystick::release);
    c.op(
        "value", +[](OnScreenJoystick& j) { return j.value(); });
});

void OnScreenJoystick::on_enable() { world().service<VirtualInput>().add_joystick(*this); }

void OnScreenJoystick::on_disable() {
    finger_.reset();
    value_ = {};
    shown_ = 0;
    // Without a VirtualInput only the joystick's own state is cleared.
    if (VirtualInput* input = world().find_service<VirtualInput>()) {
        input->set_axis(horizontal_axis, 0);
        input->set_axis(vertical_axis, 0);
        input->remove_joystick(*this);
    }
}

void OnScreenJoystick::set_axes(Vec2 value) {
    // A finger still down loses the joystick and cannot regain it by moving: only a new press
    // takes it.
    finger_.reset();
    value_ = {clamp(value.x, -1, 1), clamp(value.y, -1, 1)};
    publish();
}

void OnScreenJoystick::release() {
    finger_.reset();
    value_ = {};
    publish();
}

void OnScreenJoystick::read(const Input& input) {
    fade();
    // An empty finger_ never equals mouse_finger, so this branch runs only for a mouse drag. The
    // mouse's delta is worked out from last_position_, which follow then updates.
    if (finger_ == mouse_finger) {
        if (input.pointer_button(0))
            follow(input.pointer_position(), input.pointer_position() - last_position_);
        else
            release();
        return;
    }
    if (finger_) {
        // A finger missing from the touches counts as lifted, just like one whose phase is ended.
        for (const Touch& t : input.touches())
            if (t.finger == *finger_ && t.phase != TouchPhase::ended) return follow(t.position, t.delta);
        return release();
    }
    for (const Touch& t : input.touches())
        if (t.phase == TouchPhase::began && free_area(t.position)) return take(t.finger, t.position);
    if (input.touches().empty() && input.pointer_button_down(0) && free_area(input.pointer_position()))
        take(mouse_finger, input.pointer_position());
}

// Inside the area and on no UI element: a tap on a button is the button's.
bool OnScreenJoystick::free_area(Vec2 p) const {
    if (!in_area(p)) return false;
    UiEvents* ui = world().find_service<UiEvents>();
    return !ui || !ui->raycast(p);
}

bool OnScreenJoystick::in_area(Vec2 p) const {
    const Screen& screen = world().service<Screen>();
    Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
    // The upper edges are excluded, so areas that share a border never both contain a point on it.
    return p.x >= area_min.x * size.x && p.x < area_max.x * size.x && p.y >= area_min.y * size.y &&
           p.y < area_max.y * size.y;
}

void OnScreenJoystick::take(int finger, Vec2 position) {
    finger_ = finger;
    press_position_ = position;
    last_position_ = position;
    travelled_ = false;
    value_ = {};
    shown_ = mode == JoystickMode::stick ? 1 : 0;
    publish();
}

void OnScreenJoystick::fade() {
    if (held()) return;
    // Unscaled time keeps the fade independent of the game clock's speed. A frame of 0.05 seconds
    // takes off 0.2.
    shown_ = std::max(0.0f, shown_ - world().time().unscaled_frame_seconds() / fade_seconds);
}

void OnScreenJoystick::follow(Vec2 position, Vec2 delta) {
    last_position_ = position;
    if (mode == JoystickMode::pad) {
        const Screen& screen = world().service<Screen>();
        const Vec2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
        // Once set, this stays set until the next press, even if the finger comes back to where it
        // started.
        travelled_ = travelled_ || (position - press_position_).length() > drag_slop(size);
        value_ = travelled_ ? delta * sensitivity : Vec2{};
    } else {
        // With range 100, an offset of (300, 400) pixels becomes (3, 4), of length 5, and is cut
        // to (0.6, 0.8). A range of 0 gives no deflection instead of a division by zero.
        Vec2 offset = (position - press_position_) * (range > 0 ? 1 / range : 0.0f);
        float length = offset.length();
        value_ = length > 1 ? offset * (1 / length) : offset;
    }
    publish();
}

void OnScreenJoystick::publish() {
    VirtualInput& input = world().service<VirtualInput>();
    input.set_axis(horizontal_axis, value_.x);
    input.set_axis(vertical_axis, value_.y);
}

}  // namespace engine
