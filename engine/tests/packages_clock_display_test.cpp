/*
 * Tests digital clock groups that wrap and carry into one another, and an analog dial that turns a
 * time of day into hand angles. As the world steps, a display advances its groups, and a group
 * that wraps passes a step to the one linked as its next. Setting a group by hand goes through the
 * same wrapping, so it can carry as well. Both displays can run backward, one by a direction flag
 * and the other by a negative speed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/packages/analog_clock_display.h"
#include "engine/packages/digital_clock_display.h"

using namespace engine;

namespace {

// A digital display with hours (24), minutes (60) and seconds (60) groups,
// seconds carrying into minutes and minutes into hours.
struct DigitalClock {
    World world;
    DigitalClockDisplay* display;
    ClockDigitGroup *hours, *minutes, *seconds;

    DigitalClock() {
        SceneObject& clock = world.create_object("Clock");
        display = &clock.add_component<DigitalClockDisplay>();
        hours = &group(clock, "Hours", 24);
        minutes = &group(clock, "Minutes", 60);
        seconds = &group(clock, "Seconds", 60);
        seconds->next = minutes;
        // Hours get no next, so when 23 wraps to 00 the carry ends there.
        minutes->next = hours;
        display->hours = hours;
        display->minutes = minutes;
        display->seconds = seconds;
    }
    ClockDigitGroup& group(SceneObject& clock, const char* name, int maximum) {
        SceneObject& o = world.create_object(name);
        o.set_parent(&clock);
        auto& g = o.add_component<ClockDigitGroup>();
        // The maximum is one past the last value shown: a group of 60 shows 00 to 59 and wraps on
        // reaching 60.
        g.maximum = maximum;
        return g;
    }
    // Meant for values inside each range; 60 minutes, for example, would carry into the hours set
    // just before.
    void set(int h, int m, int s) {
        hours->set_to_value(h);
        minutes->set_to_value(m);
        seconds->set_to_value(s);
    }
    std::string shown() const { return hours->digits + ":" + minutes->digits + ":" + seconds->digits; }
};

}  // namespace

TEST(ClockDisplay, SettingAGroupShowsTheTargetOrWrapsAndCarriesOnce) {
    struct Case {
        const char* what;
        bool reverse;
        // A pointer to member, because the table is built before any clock exists; each round
        // applies it to its own clock.
        ClockDigitGroup* DigitalClock::*group;
        int target;
        const char* shown;  // from 05:59:30
    };
    // Setting minutes to 60 wraps them to 00 and takes hours from 5 to 6. Seconds set to 60 do the
    // same through minutes, since 59 plus the carry wraps too. Backward, -1 becomes 59 and borrows
    // an hour.
    const Case cases[] = {
        {"inside the range", false, &DigitalClock::minutes, 42, "05:42:30"},
        {"the maximum, forward", false, &DigitalClock::minutes, 60, "06:00:30"},
        {"zero, backward", true, &DigitalClock::seconds, 0, "05:59:00"},
        {"below zero, backward", true, &DigitalClock::minutes, -1, "04:59:30"},
        {"a carry that carries on", false, &DigitalClock::seconds, 60, "06:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DigitalClock clock;
        clock.set(5, 59, 30);
        clock.display->set_reverse(c.reverse);
        (clock.*c.group)->set_to_value(c.target);
        EXPECT_EQ(clock.shown(), c.shown);
    }
}

TEST(ClockDisplay, RunsByItselfAtItsSpeedInItsDirection) {
    struct Case {
        bool reverse;
        float speed;
        int h, m, s;
        const char* after_two_seconds;
    };
    const Case cases[] = {
        {false, 1, 23, 59, 58, "00:00:00"}, {true, 1, 0, 0, 1, "23:59:59"},  {false, 60, 10, 58, 0, "11:00:00"},
        {false, 0.5f, 1, 2, 3, "01:02:04"}, {false, 0, 1, 2, 3, "01:02:03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
        DigitalClock clock;
        clock.display->set_reverse(c.reverse);
        clock.set(c.h, c.m, c.s);
        clock.display->speed = c.speed;
        // Eight frames of 0.25 make 2 seconds, which the speed multiplies: at 60 the clock gains
        // 120 seconds, from 10:58:00 to 11:00:00, and at 0.5 it gains one.
        clock.world.run_frames(8, 0.25f);
        EXPECT_EQ(clock.shown(), c.after_two_seconds);
    }
}

TEST(ClockDisplay, AdvancingManyStepsAtOnceEqualsSteppingOneByOne) {
    World world;
    auto chain = [&] {
        std::vector<ClockDigitGroup*> groups;
        // Mixed directions make the middle group count down while its neighbours count up, so
        // advance must apply each group's own direction to the carries.
        for (auto [maximum, direction] :
             {std::pair{7, CountDirection::forward}, {5, CountDirection::backward}, {3, CountDirection::forward}}) {
            auto& g = world.create_object("G").add_component<ClockDigitGroup>();
            g.maximum = maximum;
            g.direction = direction;
            if (!groups.empty()) groups.back()->next = g;
            groups.push_back(&g);
        }
        return groups;
    };
    // The three groups repeat after 7 x 5 x 3 = 105 steps, so going to 120 covers a full cycle and
    // the wrap of the last group; 0 checks that advancing by nothing changes nothing.
    for (int n = 0; n <= 120; ++n) {
        // Both chains are new in each round, so they start from equal values.
        auto at_once = chain(), one_by_one = chain();
        at_once[0]->advance(n);
        for (int i = 0; i < n; ++i) one_by_one[0]->step();
        for (int i = 0; i < 3; ++i) ASSERT_EQ(at_once[i]->value, one_by_one[i]->value) << n << " steps, group " << i;
    }
}

TEST(ClockDisplay, ACarryLoopEndsWithALogLine) {
    World world;
    auto& g = world.create_object("Loop").add_component<ClockDigitGroup>();
    // With a maximum of 1 every step wraps, and the group is its own next, so the carry would
    // never end unless it is cut off.
    g.maximum = 1;
    g.next = g;
    g.step();
    EXPECT_TRUE(world.log().contains("ClockDigitGroup on 'Loop': carries go round in a loop; dropped"));
}

TEST(ClockDisplay, PointsFlickerUnlessTurnedOff) {
    for (bool flicker : {true, false}) {
        DigitalClock clock;
        SceneObject& points = clock.world.create_object("Points");
        clock.display->points = points;
        clock.display->point_flicker = flicker;
        std::vector<bool> seen;
        for (int i = 0; i < 4; ++i) {
            clock.world.step(0.25f);
            seen.push_back(points.active_self());
        }
        // The points are lit for the first half of each second: on at 0.25, off at 0.5 and 0.75,
        // on again at 1.0.
        std::vector<bool> expected = flicker ? std::vector<bool>{true, false, false, true} : std::vector<bool>(4, true);
        EXPECT_EQ(seen, expected);
    }
}

TEST(ClockDisplay, AnalogHandsShowTheTimeAndTurnBackwardAtANegativeSpeed) {
    World world;
    SceneObject& dial = world.create_object("Dial");
    auto& clock = dial.add_component<AnalogClockDisplay>();
    SceneObject& minute = world.create_object("Minute");
    minute.set_parent(&dial);
    clock.minute_hand = minute;

    clock.set_time(3, 15, 0);
    // 3:15 is 3.25 hours at 30 degrees each, so 97.5: the hour hand creeps between the marks. The
    // minute hand turns 6 degrees a minute, giving 90.
    EXPECT_FLOAT_EQ(clock.hour_angle(), 97.5f);
    EXPECT_FLOAT_EQ(clock.minute_angle(), 90);
    Vec3 up = minute.transform().up();  // a quarter past: the hand points right
    EXPECT_NEAR(up.x, 1, 1e-5);
    EXPECT_NEAR(up.y, 0, 1e-5);

    clock.set_time(0, 0, 0);
    clock.speed = -1;
    world.run_frames(4, 0.25f);
    // One second back from 0:00:00 wraps to 11:59:59, so the dial's day is 12 hours long; 59
    // seconds at 6 degrees each put the second hand at 354.
    EXPECT_DOUBLE_EQ(clock.time_of_day(), 12 * 3600 - 1);
    EXPECT_FLOAT_EQ(clock.second_angle(), 354);

    // A list of the wrong length reaches set_time through invoke, and the mistake ends as a log
    // line that gives the count received.
    Value wrong(ValueList{1, 2});
    world.invoke(clock, "set_time", &wrong);
    EXPECT_TRUE(world.log().contains("set_time takes [hours, minutes, seconds], not 2 numbers"));
}
