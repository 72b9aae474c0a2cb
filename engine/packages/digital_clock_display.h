// A digital clock display: hours, minutes and seconds digit groups (each may
// be absent) with separator points between them. It steps its groups by
// itself, `speed` clock seconds per second of game clock; a speed of 0 or
// less holds it still. The points flicker at one blink per second unless
// `point_flicker` is off.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/packages/clock_digit_group.h"

namespace engine {

class DigitalClockDisplay : public Behaviour {
public:
    float speed = 1;
    bool point_flicker = true;
    Ref<ClockDigitGroup> hours;
    Ref<ClockDigitGroup> minutes;
    Ref<ClockDigitGroup> seconds;
    Ref<SceneObject> points;  // shown and hidden as they flicker; may be empty

    // Every present group counts backward (true) or forward (false).
    void set_reverse(bool reverse);
    bool points_visible() const { return points_visible_; }

    void on_frame() override;

private:
    void tick(float seconds);
    void flicker(float seconds);

    double pending_ = 0;  // clock seconds not yet shown
    double blink_ = 0;    // position within the current blink
    bool points_visible_ = true;
};

}  // namespace engine
