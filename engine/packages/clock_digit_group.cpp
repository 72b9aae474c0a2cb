/*
 * Many steps are worked out by division instead of a loop, and the number of wraps goes to `next`
 * as one call. advance() does the general counting, while settle() places a single step that may
 * lie outside the range. Both redraw before carrying, and the depth passed along the links bounds
 * the recursion.
 */
#include "engine/packages/clock_digit_group.h"

#include <cstdio>

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace engine {

namespace {
// Carry links may form a loop; a carry that goes round this often is dropped.
constexpr int max_carry_depth = 16;
}  // namespace

void ClockDigitGroup::on_wake() {
    if (maximum < 1)
        log().error("ClockDigitGroup on '" + object().path() + "': maximum " + std::to_string(maximum) +
                    " is below 1; counting with 1");
    draw();
}

void ClockDigitGroup::set_to_value(int target) { settle(target, 0); }

void ClockDigitGroup::advance(std::int64_t steps) { advance(steps, 0); }

void ClockDigitGroup::advance(std::int64_t steps, int depth) {
    if (steps <= 0) return;
    const int m = range();
    // The first step brings a stray value into the range through settle(), which may carry once;
    // the remaining steps then count from there.
    if (value < 0 || value >= m) {  // only scene data can leave it outside
        settle(std::int64_t{value} + sign(), depth);
        --steps;
    }
    std::int64_t v = value + sign() * steps;
    std::int64_t carries = 0;
    // Forward with maximum 60, 58 plus 125 steps is 183: 3 carries and a value of 3.
    if (v >= m) {
        carries = v / m;
        v %= m;
    } else if (v < 0) {
        // Rounding up counts the wraps below zero. Backward with maximum 60, 5 minus 70 steps is
        // -65: (65 + 59) / 60 gives 2 carries, and -65 + 120 leaves 55.
        carries = (-v + m - 1) / m;
        v += carries * m;
    }
    value = static_cast<int>(v);
    draw();
    carry(carries, depth);
}

void ClockDigitGroup::settle(std::int64_t stepped_to, int depth) {
    const int m = range();
    bool wrapped = stepped_to < 0 || stepped_to >= m;
    // No remainder is kept: with maximum 60, both 60 and 75 give 0, and -1 or -20 gives 59.
    value = stepped_to >= m ? 0 : stepped_to < 0 ? m - 1 : static_cast<int>(stepped_to);
    draw();
    if (wrapped) carry(1, depth);
}

void ClockDigitGroup::carry(std::int64_t steps, int depth) {
    ClockDigitGroup* to = next.try_get();
    if (!to || steps <= 0) return;
    if (depth >= max_carry_depth) {
        log().error("ClockDigitGroup on '" + object().path() + "': carries go round in a loop; dropped");
        return;
    }
    to->advance(steps, depth + 1);
}

void ClockDigitGroup::draw() {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    digits = text;
}

static const Registration<ClockDigitGroup> registration("ClockDigitGroup", [](auto& c) {
    c.field("value", &ClockDigitGroup::value);
    c.field("maximum", &ClockDigitGroup::maximum);
    c.field("direction", &ClockDigitGroup::direction);
    c.field("next", &ClockDigitGroup::next);
    c.field("digits", &ClockDigitGroup::digits);
    c.op("set_to_value", &ClockDigitGroup::set_to_value);
    c.op("step", &ClockDigitGroup::step);
});

}  // namespace engine
