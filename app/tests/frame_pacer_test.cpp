#include <gtest/gtest.h>

#include "app/frontend/frame_pacer.h"

using quarnel::frontend::FramePacer;
using namespace std::chrono_literals;

// The game's step never grows: a long frame is made up with more steps of the
// same length, and a stall beyond what a frame makes up is dropped.
TEST(FramePacer, ALateFrameRunsMoreStepsOfTheSameLengthUpToTheCap) {
    FramePacer pacer(0.02);
    const FramePacer::Clock::time_point start{};
    struct Frame {
        std::chrono::milliseconds at;
        int steps;
    };
    const Frame frames[] = {
        {0ms, 1},    {20ms, 1},   {40ms, 1},  // on time
        {110ms, 3},                           // a frame of 70 ms: its own step and two owed
        {130ms, 1},  {1130ms, 5},             // a stall of a second: five steps, the rest dropped
        {1150ms, 1}, {1170ms, 1},             // and on time again, not still catching up
    };
    for (const Frame& f : frames) EXPECT_EQ(pacer.steps_due(start + f.at), f.steps) << f.at.count() << " ms";
    EXPECT_EQ(pacer.steps_due(start + 1300ms, 1), 1) << "a script's frame is one step however late";
    EXPECT_EQ(pacer.steps_due(start + 1320ms), 1) << "and leaves nothing owed";
}
