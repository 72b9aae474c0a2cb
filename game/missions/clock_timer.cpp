#include "game/missions/clock_timer.h"

#include "engine/core/registration.h"

namespace {

bool active_up_to(const engine::SceneObject& object, const engine::SceneObject& root) {
    for (const engine::SceneObject* o = &object; o && o != &root; o = o->parent())
        if (!o->active_self()) return false;
    return true;
}

// The first T on `root` or on the active objects below it. While a tree is
// being activated its lower objects are not yet marked active in the
// hierarchy, so their own active flags decide.
template <class T>
T* first_on_active(const engine::SceneObject& root) {
    for (T* found : root.get_components_in_children<T>(true))
        if (active_up_to(found->object(), root)) return found;
    return nullptr;
}

}  // namespace

void ClockTimer::on_enable() {
    digitalClock = first_on_active<engine::DigitalClockDisplay>(object());
    analogicClock = first_on_active<engine::AnalogClockDisplay>(object());
    if (auto* digital = digitalClock.try_get()) set_up_digital(*digital);
    if (auto* analog = analogicClock.try_get()) set_up_analog(*analog);
}

void ClockTimer::set_up_digital(engine::DigitalClockDisplay& display) const {
    display.speed = clockSpeed;
    display.set_reverse(reverse);
    // A flickering setting leaves the display's own flag as it is.
    if (!pointFlicker) display.point_flicker = false;
    if (auto* hours = display.hours.try_get()) hours->set_to_value(initialHoursValue);
    if (auto* minutes = display.minutes.try_get()) minutes->set_to_value(initialMinutesValue);
    if (auto* seconds = display.seconds.try_get()) seconds->set_to_value(initialSecondsValue);
}

void ClockTimer::set_up_analog(engine::AnalogClockDisplay& display) const {
    display.speed = reverse ? -clockSpeed : clockSpeed;
    display.set_time(initialHoursValue, initialMinutesValue, initialSecondsValue);
}

void ClockTimer::on_frame() {
    if (auto* digital = digitalClock.try_get()) digital->speed = clockSpeed;
}

static const engine::Registration<ClockTimer> registration("ClockTimer", [](auto& c) {
    c.field("initialHoursValue", &ClockTimer::initialHoursValue);
    c.field("initialMinutesValue", &ClockTimer::initialMinutesValue);
    c.field("initialSecondsValue", &ClockTimer::initialSecondsValue);
    c.field("clockSpeed", &ClockTimer::clockSpeed);
    c.field("pointFlicker", &ClockTimer::pointFlicker);
    c.field("reverse", &ClockTimer::reverse);
});
