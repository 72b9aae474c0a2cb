// Sets up the clock displays on its object or below it: each time it is
// enabled it hands them its start time, speed and direction; every frame it
// keeps the digital display's speed in step with `clockSpeed`.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/packages/analog_clock_display.h"
#include "engine/packages/digital_clock_display.h"

class ClockTimer : public engine::Behaviour {
public:
    int initialHoursValue = 0;
    int initialMinutesValue = 0;
    int initialSecondsValue = 0;
    float clockSpeed = 1.0f;  // clock seconds per real second
    bool pointFlicker = true;
    bool reverse = false;

    void on_enable() override;
    void on_frame() override;

private:
    void set_up_digital(engine::DigitalClockDisplay& display) const;
    void set_up_analog(engine::AnalogClockDisplay& display) const;

    engine::Ref<engine::DigitalClockDisplay> digitalClock;
    engine::Ref<engine::AnalogClockDisplay> analogicClock;
};
