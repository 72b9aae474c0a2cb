// The log a game keeps for hours: bounded in memory, whole in its counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace engine;

// Five achievements re-reported every frame for 20,000 frames, as a player
// who finished every mission sees them.
TEST(Log, LinesRepeatedEveryFrameAreCountedNotKeptAgain) {
    Log log;
    std::size_t sunk = 0;
    log.set_sink([&sunk](const LogLine&) { ++sunk; });
    log.info("load scene City");
    for (std::uint64_t frame = 1; frame <= 20000; ++frame) {
        log.set_frame(frame);
        for (int a = 0; a < 5; ++a) log.info("services: achievement 'a" + std::to_string(a) + "' unlocked");
    }
    log.error("the disk is full");

    ASSERT_EQ(log.lines().size(), 7u);
    EXPECT_EQ(log.lines()[1].frame, 1u) << "a kept line keeps the frame it was first written in";
    EXPECT_EQ(log.lines()[1].repeats, 19999u);
    EXPECT_EQ(log.count("achievement 'a3'"), 20000u);
    EXPECT_TRUE(log.contains("load scene City"));
    EXPECT_EQ(log.written(), 100002u);
    EXPECT_EQ(log.written(LogLevel::error), 1u);
    EXPECT_EQ(log.repeats(), 99995u);
    EXPECT_EQ(sunk, 100002u) << "the transcript still gets every line";
}

TEST(Log, PastTheLimitTheOldestLinesGoAndTheCountsStayWhole) {
    Log log;
    for (int i = 0; i < 60000; ++i) log.warning("line " + std::to_string(i));
    ASSERT_EQ(log.lines().size(), 50000u);
    EXPECT_EQ(log.lines().front().text, "line 10000");
    EXPECT_TRUE(log.contains("line 59999"));
    EXPECT_EQ(log.dropped(), 10000u);
    EXPECT_EQ(log.written(LogLevel::warning), 60000u);
    // A repeat from beyond the last few lines is a line of its own.
    log.warning("line 20000");
    EXPECT_EQ(log.count("line 20000"), 2u);
    EXPECT_EQ(log.lines().back().repeats, 0u);
}
