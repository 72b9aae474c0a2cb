// ClockTimer setting up the digital and analog clock displays below it.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/missions/clock_timer.h"

using namespace engine;

namespace {

// At the clockSpeed of 2 that build sets, one frame of half a second is exactly one clock second,
// so the tests can count frames as seconds.
constexpr float clock_frame = 0.5f;

// The pointers stay null until build has run, so expect_digits must not be called before it.
struct ClockSetUp : ::testing::Test {
    World world;
    SceneObject& root = world.create_object("Clock");
    ClockTimer* timer = nullptr;
    DigitalClockDisplay* digital = nullptr;
    AnalogClockDisplay* analog = nullptr;
    ClockDigitGroup* hours = nullptr;
    ClockDigitGroup* minutes = nullptr;
    ClockDigitGroup* seconds = nullptr;

    // The displays sit below the timer, as in the scene data, and wake with it.
    void build(int h, int m, int s, bool reverse = false) {
        // Kept inactive while the parts are put together. Otherwise the timer would be enabled as
        // soon as it was added, before its fields were set and before there were displays below
        // it.
        root.set_active(false);
        timer = &root.add_component<ClockTimer>();
        timer->initialHoursValue = h;
        timer->initialMinutesValue = m;
        timer->initialSecondsValue = s;
        timer->clockSpeed = 2;
        timer->reverse = reverse;
        SceneObject& face = world.create_object("Digital");
        face.set_parent(&root);
        digital = &face.add_component<DigitalClockDisplay>();
        // Created from the hours down because each group takes the one it carries into: seconds
        // pass on to minutes, minutes to hours, and hours to nothing.
        hours = &group(face, "Hours", 24, nullptr);
        minutes = &group(face, "Minutes", 60, hours);
        seconds = &group(face, "Seconds", 60, minutes);
        digital->hours = hours;
        digital->minutes = minutes;
        digital->seconds = seconds;
        SceneObject& dial = world.create_object("Analog");
        dial.set_parent(&root);
        analog = &dial.add_component<AnalogClockDisplay>();
        root.set_active(true);
    }
    ClockDigitGroup& group(SceneObject& face, const char* name, int maximum, ClockDigitGroup* next) {
        SceneObject& o = world.create_object(name);
        o.set_parent(&face);
        auto& g = o.add_component<ClockDigitGroup>();
        g.maximum = maximum;
        g.next = next;
        return g;
    }
    void expect_digits(int h, int m, int s) const {
        EXPECT_EQ(hours->value, h);
        EXPECT_EQ(minutes->value, m);
        EXPECT_EQ(seconds->value, s);
    }
};

}  // namespace

TEST_F(ClockSetUp, EveryEnableSetsBothDisplaysToTheInitialTime) {
    build(5, 20, 30);
    expect_digits(5, 20, 30);
    EXPECT_EQ(seconds->digits, "30");
    EXPECT_EQ(digital->speed, 2.0f);
    EXPECT_EQ(analog->speed, 2.0f);
    EXPECT_EQ(analog->time_of_day(), 5 * 3600 + 20 * 60 + 30);
    // Ten frames of 0.5 s at speed 2 make 10 clock seconds, taking 30 to 40. Enabling again then
    // returns to 30 rather than going on from 40.
    world.run_frames(10, clock_frame);
    expect_digits(5, 20, 40);
    timer->set_enabled(false);
    timer->set_enabled(true);
    expect_digits(5, 20, 30);
    EXPECT_EQ(analog->time_of_day(), 5 * 3600 + 20 * 60 + 30);
}

TEST_F(ClockSetUp, ReverseCountsDownAndTurnsTheHandsBackward) {
    build(5, 20, 0, true);
    expect_digits(5, 20, 0);  // 0 counting down is shown as it is, with no borrow
    for (ClockDigitGroup* g : {hours, minutes, seconds}) EXPECT_EQ(g->direction, CountDirection::backward);
    EXPECT_EQ(analog->speed, -2.0f);
    // One clock second back from 5:20:00 borrows from the minutes but not from the hours.
    world.run_frames(1, clock_frame);
    expect_digits(5, 19, 59);
}

TEST_F(ClockSetUp, MinutesAtTheirMaximumCarryIntoTheHours) {
    // 60 equals the group's maximum, so the minutes wrap to 0 and the hours go from 5 to 6.
    build(5, 60, 0);
    expect_digits(6, 0, 0);
}

TEST_F(ClockSetUp, SpeedFollowsTheFieldOnTheDigitalDisplayOnly) {
    build(0, 0, 0);
    // Changed with the timer already running: a step brings the new speed to the digital display,
    // while the analog one keeps the 2 it was given on being enabled.
    timer->clockSpeed = 4;
    world.step(clock_frame);
    EXPECT_EQ(digital->speed, 4.0f);
    EXPECT_EQ(analog->speed, 2.0f);
    // Read after the first step so that the difference covers a single step at the new speed.
    const int before = seconds->value;
    world.step(clock_frame);
    EXPECT_EQ(seconds->value - before, 2);  // half a second at 4 clock seconds per second
}

TEST_F(ClockSetUp, PointFlickerOnlyEverSwitchesTheDisplaysFlagOff) {
    build(0, 0, 0);
    EXPECT_TRUE(digital->point_flicker);
    timer->pointFlicker = false;
    // Going off and on makes the timer set up its displays again. That passes on a pointFlicker of
    // false, but a later true does not bring the display's flag back.
    timer->set_enabled(false);
    timer->set_enabled(true);
    EXPECT_FALSE(digital->point_flicker);
    timer->pointFlicker = true;
    timer->set_enabled(false);
    timer->set_enabled(true);
    EXPECT_FALSE(digital->point_flicker);
}

TEST_F(ClockSetUp, WithoutDisplaysDoesNothing) {
    // build is left out on purpose: the timer is enabled with nothing below it, and neither
    // running nor enabling it again may log a line.
    timer = &root.add_component<ClockTimer>();
    world.run_frames(3, clock_frame);
    timer->set_enabled(false);
    timer->set_enabled(true);
    EXPECT_TRUE(world.log().lines().empty());
}
