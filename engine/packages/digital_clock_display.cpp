/*
 * Each frame adds scaled time to pending_ and hands the whole units to one digit group; higher
 * groups move only through the carries of its `next` links. The flicker runs separately on
 * unscaled frame time, so it goes on while the clock is held.
 */
#include "engine/packages/digital_clock_display.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

namespace engine {

void DigitalClockDisplay::set_reverse(bool reverse) {
    CountDirection direction = reverse ? CountDirection::backward : CountDirection::forward;
    for (Ref<ClockDigitGroup>* group : {&hours, &minutes, &seconds})
        if (ClockDigitGroup* g = group->try_get()) g->direction = direction;
}

void DigitalClockDisplay::on_frame() {
    tick(frame_time());
    flicker(frame_time());
}

void DigitalClockDisplay::tick(float frame_seconds) {
    if (speed <= 0) return;
    // The lowest group present counts the clock's seconds.
    ClockDigitGroup* driven = seconds.try_get();
    // The unit is how many clock seconds one step of the driven group stands for, so a display
    // without seconds steps its minutes once per 60.
    double unit = 1;
    if (!driven && (driven = minutes.try_get())) unit = 60;
    if (!driven && (driven = hours.try_get())) unit = 3600;
    if (!driven) return;
    pending_ += static_cast<double>(speed) * frame_seconds;
    double whole = std::floor(pending_ / unit);
    if (whole < 1) return;
    // The fraction stays for later frames: with unit 60, a pending 130 gives 2 steps and keeps 10.
    // A long frame therefore loses no time.
    pending_ -= whole * unit;
    driven->advance(static_cast<std::int64_t>(whole));
}

void DigitalClockDisplay::flicker(float frame_seconds) {
    blink_ = std::fmod(blink_ + frame_seconds, 1.0);
    bool visible = !point_flicker || blink_ < 0.5;
    // set_active() is called only when the state changes, twice per blink, not every frame.
    if (visible == points_visible_) return;
    points_visible_ = visible;
    if (SceneObject* p = points.try_get()) p->set_active(visible);
}

static const Registration<DigitalClockDisplay> registration("DigitalClockDisplay", [](auto& c) {
    c.field("speed", &DigitalClockDisplay::speed);
    c.field("point_flicker", &DigitalClockDisplay::point_flicker);
    c.field("hours", &DigitalClockDisplay::hours);
    c.field("minutes", &DigitalClockDisplay::minutes);
    c.field("seconds", &DigitalClockDisplay::seconds);
    c.field("points", &DigitalClockDisplay::points);
    c.op("set_reverse", &DigitalClockDisplay::set_reverse);
});

}  // namespace engine
