/*
 * Feeds made-up touches, keys, axis values and mouse positions to an Input and checks the state it
 * reports. The feed calls stand for raw events, and latch turns what has gathered since the last
 * one into the state for a frame, so the tests feed, latch and then read. Phases, deltas and
 * button edges compare one latch with the one before, which makes the number of latch calls part
 * of what is tested. A final test reads and overrides the device's memory size.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/device.h"

using namespace engine;

TEST(TouchTest, PhasesFollowTheFingerFromDownToLifted) {
    Input input;
    input.feed_touch(3, {10, 20});
    input.latch();
    ASSERT_EQ(input.touch_count(), 1u);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::began);
    EXPECT_EQ(input.touch(0).finger, 3);

    // Nothing is fed before this latch. A finger that sends no event stays down, and began gives
    // way to stationary after a single latch.
    input.latch();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::stationary);

    input.feed_touch(3, {15, 20});
    input.feed_touch(4, {100, 100});
    input.latch();
    ASSERT_EQ(input.touch_count(), 2u);
    EXPECT_EQ(input.touch(0).phase, TouchPhase::moved);
    EXPECT_EQ(input.touch(0).delta, (Vec2{5, 0}));
    EXPECT_EQ(input.touch(1).phase, TouchPhase::began);

    // A lifted finger stays in the list as ended for one latch so that its end can be seen. The
    // latch after that removes it, and finger 4 moves up to index 0.
    input.feed_touch(3, {15, 20}, false);
    input.latch();
    EXPECT_EQ(input.touch(0).phase, TouchPhase::ended);
    input.latch();
    ASSERT_EQ(input.touch_count(), 1u);
    EXPECT_EQ(input.touch(0).finger, 4);
}

// The first finger is the pointer with its left button held; a second one is
// not, and the mouse takes the pointer back.
TEST(TouchTest, TheFirstFingerDrivesThePointerUntilItLifts) {
    Input input;
    input.feed_touch(1, {40, 50});
    input.latch();
    EXPECT_TRUE(input.pointer_button_down(0));
    EXPECT_EQ(input.pointer_position(), (Vec2{40, 50}));
    EXPECT_FALSE(input.mouse_used());

    // Finger 2 is fed ahead of finger 1 here, yet the pointer still follows finger 1, which was
    // down in the earlier latch.
    input.feed_touch(2, {300, 300});
    input.feed_touch(1, {45, 50});
    input.latch();
    EXPECT_TRUE(input.pointer_button(0));
    EXPECT_FALSE(input.pointer_button_down(0));
    EXPECT_EQ(input.pointer_position(), (Vec2{45, 50}));

    input.feed_touch(1, {45, 50}, false);
    input.latch();
    EXPECT_TRUE(input.pointer_button_up(0));
    input.feed_touch(2, {310, 300});
    input.latch();
    EXPECT_FALSE(input.pointer_button(0));  // the finger still down came second
    EXPECT_EQ(input.pointer_position(), (Vec2{45, 50}));

    // Lifting the last finger first makes finger 5 a first finger, which could take the pointer.
    // The mouse position fed in the same latch wins, and no button is held.
    input.feed_touch(2, {310, 300}, false);
    input.latch();
    input.feed_touch(5, {10, 10});
    input.feed_pointer_position({200, 100});
    input.latch();
    EXPECT_TRUE(input.mouse_used());
    EXPECT_FALSE(input.pointer_button(0));
    EXPECT_EQ(input.pointer_position(), (Vec2{200, 100}));
}

TEST(TouchTest, TheHandsLastUsedAreAFingerUntilAKeyOrTheMouse) {
    Input input;
    EXPECT_FALSE(input.touch_last_used());
    input.feed_touch(0, {10, 20});
    input.latch();
    EXPECT_TRUE(input.touch_last_used());
    input.latch();  // the finger held still, nothing else
    EXPECT_TRUE(input.touch_last_used());
    input.feed_key("w", true);
    input.latch();
    EXPECT_FALSE(input.touch_last_used());
    input.feed_touch(0, {10, 20}, false);
    input.latch();
    input.feed_touch(1, {30, 20});
    input.latch();
    EXPECT_TRUE(input.touch_last_used());
    input.feed_pointer_position({5, 5});
    input.latch();
    EXPECT_FALSE(input.touch_last_used());
}

TEST(KeyAxesTest, KeysWorkTheMovementAxesAndAFedValueStandsBetweenThem) {
    Input input;
    struct Step {
        const char* key;
        bool down;
        float horizontal, vertical, lift;
    };
    // The steps run in order on one Input, so a row shows the axes with the earlier keys still
    // held. Opposite keys cancel: space gives Lift 1, left shift added to it gives 0, and letting
    // go of space leaves -1.
    const Step steps[] = {
        {"w", true, 0, 1, 0},           {"left", true, -1, 1, 0},       {"space", true, -1, 1, 1},
        {"left shift", true, -1, 1, 0}, {"space", false, -1, 1, -1},    {"left", false, 0, 1, -1},
        {"w", false, 0, 0, -1},         {"left shift", false, 0, 0, 0},
    };
    for (const Step& s : steps) {
        input.feed_key(s.key, s.down);
        input.latch();
        EXPECT_EQ(input.axis("Horizontal"), s.horizontal) << s.key;
        EXPECT_EQ(input.axis("Vertical"), s.vertical) << s.key;
        EXPECT_EQ(input.axis("Lift"), s.lift) << s.key;
    }
    // A fed value lasts over later latches until a key of the same axis changes. Here e leaves
    // Vertical at 0.5, while s replaces it with -1 instead of adding to it.
    input.feed_axis("Vertical", 0.5f);  // a joystick or a script's hands
    input.latch();
    input.feed_key("e", true);
    input.latch();
    EXPECT_EQ(input.axis("Vertical"), 0.5f) << "other keys leave it";
    input.feed_key("s", true);
    input.latch();
    EXPECT_EQ(input.axis("Vertical"), -1);
}

TEST(KeyCodeTest, CodesReadTheNamedKeys) {
    Input input;
    input.feed_key("F9", true);
    input.latch();
    EXPECT_TRUE(input.key_down(KeyCode::f9));
    EXPECT_FALSE(input.key_down(KeyCode::f5));
    EXPECT_EQ(key_name(KeyCode::escape), "escape");
    EXPECT_EQ(key_name(KeyCode::u), "u");
    // Names may contain a space, but a letter key goes by its lower-case name, so "E" is refused.
    EXPECT_TRUE(is_key_name("left shift"));
    EXPECT_FALSE(is_key_name("E"));
}

TEST(DeviceTest, MemoryIsReadFromTheSystemUnlessSet) {
    World world;
    Device& device = world.service<Device>();
    // The real amount depends on the machine running the test, so only its sign can be checked;
    // once set, the value comes back exactly.
    EXPECT_GT(device.memory_mb(), 0);
    device.set_memory_mb(3500);
    EXPECT_EQ(device.memory_mb(), 3500);
}
