// Plays a script in the real window on a scene and checks that every
// expectation held; the screenshots land in `shots`.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/run_quarnel.h"
#include "engine/tests/temp_folder.h"

inline void play_in_window(const std::filesystem::path& content, const std::string& scene,
                           const std::filesystem::path& script, const std::filesystem::path& shots, int width,
                           int height, int expectations) {
    TempFolder data;
    const ProgramRun run = run_quarnel({"window", "--content", content.string(), "--scene", scene, "--data-dir",
                                        data.path().string(), "--script", script.string(), "--screenshots",
                                        shots.string(), "--width", std::to_string(width), "--height",
                                        std::to_string(height)});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("expectations " + std::to_string(expectations) + ", failures 0"), std::string::npos)
        << run.out;
}
