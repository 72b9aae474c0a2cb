// Waiting routines and scheduled calls on the game clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/registration.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Steps a world by hand and checks the exact frames in which timed waits and named calls fire.
// Waiter notes the frame number each time it is woken, and the fixture gives a test a fresh world
// holding one Waiter. The tests step once before starting anything, so delays count from frame 1
// at clock 0.02: a delay of d seconds lands in frame 1 + d / 0.02.
constexpr float frame = 0.02f;

// Records the frame of every routine resume and scheduled call.
struct Waiter : Behaviour {
    float wait = 1;
    std::vector<std::uint64_t> resumed;
    std::vector<std::uint64_t> pans, others;

    std::uint64_t now() const { return world().time().frame(); }
    // The loop has no exit, so a routine that falls silent was held or ended from outside and did
    // not simply run out.
    Routine wait_repeatedly() {
        for (;;) {
            co_await wait_seconds(wait);
            resumed.push_back(now());
        }
    }
    void pan() { pans.push_back(now()); }
    void other() { others.push_back(now()); }
};

// schedule finds a method by these strings, so they must match the names the tests pass.
const Registration<Waiter> waiter_registration("RoutineTestWaiter", [](auto& c) {
    c.op("pan", &Waiter::pan);
    c.op("other", &Waiter::other);
});

struct RoutineTest : ::testing::Test {
    World world;
    SceneObject& object = world.create_object("Holder");
    Waiter& waiter = object.add_component<Waiter>();
};

}  // namespace

TEST_F(RoutineTest, WaitResumesInTheFrameTheClockPassesItAndDoesNotDrift) {
    world.step(frame);  // frame 1, game clock 0.02
    waiter.start_routine(waiter.wait_repeatedly());
    world.run_frames(150, frame);
    // 1 s is 50 frames of 0.02 s: due at frames 51, 101, 151, never a frame late.
    EXPECT_EQ(waiter.resumed, (std::vector<std::uint64_t>{51, 101, 151}));
}

TEST_F(RoutineTest, TimeScaleZeroHoldsRoutinesAndSchedules) {
    world.step(frame);
    waiter.start_routine(waiter.wait_repeatedly());
    waiter.schedule("pan", 0.5f);
    world.run_frames(10, frame);  // frames 2..11: 0.2 s of the wait gone
    world.time().set_time_scale(0);
    world.run_frames(200, frame);  // frames 12..211: the clock stands still
    EXPECT_TRUE(waiter.resumed.empty());
    EXPECT_TRUE(waiter.pans.empty());
    world.time().set_time_scale(1);
    world.run_frames(40, frame);  // frames 212..251: 0.8 s more
    // 0.5 s is 25 frames. Ten passed before the stop, so the other 15 end in frame 211 + 15 = 226;
    // the 1 s wait has 40 left and ends in 251.
    EXPECT_EQ(waiter.pans, (std::vector<std::uint64_t>{226}));
    EXPECT_EQ(waiter.resumed, (std::vector<std::uint64_t>{251}));
}

TEST_F(RoutineTest, DeactivatingTheObjectEndsItsRoutinesForGood) {
    world.step(frame);
    waiter.start_routine(waiter.wait_repeatedly());
    world.run_frames(25, frame);
    object.set_active(false);
    world.run_frames(10, frame);
    object.set_active(true);
    // 200 frames are 4 s, long enough for the 1 s wait to show itself if reactivation had revived
    // it.
    world.run_frames(200, frame);
    EXPECT_TRUE(waiter.resumed.empty());
}

TEST_F(RoutineTest, CancelScheduledCancelsEveryPendingRunOfThatName) {
    world.step(frame);
    waiter.schedule("pan", 0.1f);
    waiter.schedule("pan", 0.5f);
    waiter.schedule_repeating("pan", 0.2f, 0.2f);
    waiter.schedule("other", 0.3f);
    EXPECT_TRUE(waiter.is_scheduled("pan"));
    waiter.cancel_scheduled("pan");
    EXPECT_FALSE(waiter.is_scheduled("pan"));
    world.run_frames(50, frame);
    EXPECT_TRUE(waiter.pans.empty());
    // The call under the other name is untouched: 0.3 s is 15 frames, so it runs in frame 1 + 15.
    EXPECT_EQ(waiter.others, (std::vector<std::uint64_t>{16}));
}

TEST_F(RoutineTest, ScheduledCallsGoByRegisteredName) {
    world.step(frame);
    waiter.schedule_repeating("pan", 0.1f, 0.2f);
    waiter.schedule("no_such_operation", 0.1f);
    world.run_frames(30, frame);  // frames 2..31
    // The first run comes after 5 frames, the next ones 10 apart; a fourth would fall in frame 36,
    // past the last one stepped.
    EXPECT_EQ(waiter.pans, (std::vector<std::uint64_t>{6, 16, 26}));
    EXPECT_EQ(world.log().count("RoutineTestWaiter on 'Holder' has no operation 'no_such_operation'"), 1u);
}
