// One two-digit group of a digital clock display (hours, minutes or seconds).
// It holds a value in 0 … maximum − 1 and counts in its own direction; a step
// that leaves the range wraps to the other end and passes one step on to
// `next`, which takes it in its own direction.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/core/ref.h"

namespace engine {

enum class CountDirection { forward, backward };

template <>
struct EnumNames<CountDirection> {
    static constexpr std::array<std::pair<CountDirection, const char*>, 2> names{{
        {CountDirection::forward, "forward"},
        {CountDirection::backward, "backward"},
    }};
};

class ClockDigitGroup : public Behaviour {
public:
    int value = 0;
    int maximum = 60;
    CountDirection direction = CountDirection::forward;
    Ref<ClockDigitGroup> next;  // receives the carries; may be empty
    std::string digits = "00";  // what the group draws

    void on_wake() override;

    // Shows `target`: placed one step behind it, then one ordinary step. A
    // target outside the range therefore wraps and carries once.
    void set_to_value(int target);
    void step() { advance(1); }
    // The same as `steps` ordinary steps.
    void advance(std::int64_t steps);

private:
    void advance(std::int64_t steps, int depth);
    void settle(std::int64_t stepped_to, int depth);
    void carry(std::int64_t steps, int depth);
    int range() const { return maximum < 1 ? 1 : maximum; }
    int sign() const { return direction == CountDirection::forward ? 1 : -1; }
    void draw();
};

}  // namespace engine
