/*
 * Keeps a time in seconds on a twelve-hour dial and turns up to three hands to match it. Both
 * setting the time and the advance of each frame go through set_seconds, which wraps the value and
 * then places the hands. The angles are worked out from that one stored time, so the hands cannot
 * drift apart.
 */
#include "engine/packages/analog_clock_display.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"

namespace engine {

namespace {
constexpr double half_day = 12 * 3600;

// The remainder as a share of a full turn, in degrees. At 3:30:00, 12600 s, the hour hand is at
// 12600 / 43200 * 360 = 105 and the minute hand at 1800 / 3600 * 360 = 180.
float turn(double part, double whole) { return static_cast<float>(std::fmod(part, whole) / whole * 360.0); }
}  // namespace

void AnalogClockDisplay::set_time(int hours, int minutes, int seconds) {
    set_seconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

void AnalogClockDisplay::set_time_of(std::vector<int> hms) {
    if (hms.size() != 3)
        throw DataError("set_time takes [hours, minutes, seconds], not " + std::to_string(hms.size()) + " numbers");
    set_time(hms[0], hms[1], hms[2]);
}

float AnalogClockDisplay::hour_angle() const { return turn(time_, half_day); }
float AnalogClockDisplay::minute_angle() const { return turn(time_, 3600); }
float AnalogClockDisplay::second_angle() const { return turn(time_, 60); }

void AnalogClockDisplay::on_frame() {
    if (speed == 0) return;
    set_seconds(time_ + static_cast<double>(speed) * frame_time());
}

void AnalogClockDisplay::set_seconds(double seconds) {
    time_ = std::fmod(seconds, half_day);
    // fmod keeps the sign, so a clock running backward needs this: -60 becomes 43140, which is
    // 11:59:00.
    if (time_ < 0) time_ += half_day;
    place_hands();
}

void AnalogClockDisplay::place_hands() {
    const std::pair<const Ref<SceneObject>*, float> hands[] = {
        {&hour_hand, hour_angle()}, {&minute_hand, minute_angle()}, {&second_hand, second_angle()}};
    // The minus turns clockwise degrees into a rotation about z; a hand's own x and y angles are
    // overwritten with 0.
    for (auto [hand, angle] : hands)
        if (SceneObject* h = hand->try_get()) h->transform().set_local_euler_angles({0, 0, -angle});
}

static const Registration<AnalogClockDisplay> registration("AnalogClockDisplay", [](auto& c) {
    c.field("speed", &AnalogClockDisplay::speed);
    c.field("hour_hand", &AnalogClockDisplay::hour_hand);
    c.field("minute_hand", &AnalogClockDisplay::minute_hand);
    c.field("second_hand", &AnalogClockDisplay::second_hand);
    // An operation called by name gets a single argument, hence the version that takes a list.
    c.op("set_time", &AnalogClockDisplay::set_time_of);
});

}  // namespace engine
