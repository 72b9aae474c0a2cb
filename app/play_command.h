// `quarnel play`: runs a scene headless at a fixed frame time and prints the
// transcript: every log line with its frame, the script's commands and
// failures, then a summary ending with the world-state hash.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace quarnel {

// The scene `quarnel play` runs unless told otherwise.
inline constexpr const char* default_scene = "ToMenu";
// Frames a play without a script runs unless told otherwise: 5 s at 0.02.
inline constexpr int demo_frames = 250;
// The demo `quarnel play` plays when given no script, inside the content folder.
inline constexpr const char* demo_script = "demo.script";

struct PlayOptions {
    std::string scene = default_scene;
    // Without a script: frames in all. With one: frames after it.
    std::optional<int> frames;
    double frame_seconds = 0.02;
    std::uint64_t seed = 1;
    std::filesystem::path content_dir;
    std::filesystem::path data_dir;
    std::filesystem::path script;  // empty: none
    bool input_only = false;       // the script plays as if it began with `input-only`
};

// The exit code. Throws UsageError for a scene or script that cannot be had.
int play(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quarnel
