// An analog clock display: hour, minute and second hands that turn by
// themselves, `speed` clock seconds per second of game clock (negative turns
// them backward). A hand turns about its local z axis, clockwise for a viewer
// looking at the dial along +z; at twelve its up axis is the dial's.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class AnalogClockDisplay : public Behaviour {
public:
    float speed = 1;
    Ref<SceneObject> hour_hand;  // each may be empty
    Ref<SceneObject> minute_hand;
    Ref<SceneObject> second_hand;

    void set_time(int hours, int minutes, int seconds);
    // For scripts: [hours, minutes, seconds].
    void set_time_of(std::vector<int> hours_minutes_seconds);

    // Clock seconds past twelve, in [0, 12 h).
    double time_of_day() const { return time_; }
    // Degrees clockwise from twelve.
    float hour_angle() const;
    float minute_angle() const;
    float second_angle() const;

    void on_wake() override { place_hands(); }
    void on_frame() override;

private:
    void set_seconds(double seconds);
    void place_hands();

    double time_ = 0;
};

}  // namespace engine
