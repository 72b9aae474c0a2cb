// A world on the test content whose tests fail when playing logged an error:
// a complete scene never hits a missing reference.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"

inline engine::WorldConfig game_test_content() {
    engine::WorldConfig config;
    config.content_dir = QUARNEL_TEST_DATA;
    return config;
}

struct ErrorFreeScene : ::testing::Test {
    engine::World world{game_test_content()};
    void TearDown() override {
        for (const engine::LogLine& line : world.log().lines())
            EXPECT_NE(line.level, engine::LogLevel::error) << line.text;
    }
};
