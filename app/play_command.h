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

// The fixed frame time of a headless play and of the window's game steps.
inline constexpr double default_frame_seconds = 0.02;
// The scene `quarnel play` runs unless told otherwise.
inline constexpr const char* default_scene = "ToMenu";
// Frames a play without a script runs unless told otherwise: 5 s at 0.02.
inline constexpr int demo_frames = 250;
// The demo `quarnel play` plays when given no script, inside the content folder.
inline constexpr const char* demo_script = "demo.script";

// Scene, frame time and seed left empty come from the script's header, else
// the defaults.
struct PlayOptions {
    std::optional<std::string> scene;
    // Without a script: frames in all. With one: frames after it.
    std::optional<int> frames;
    std::optional<double> frame_seconds;
    std::optional<std::uint64_t> seed;
    std::filesystem::path content_dir;
    std::filesystem::path data_dir;  // unused when the script brings its own start data
    std::filesystem::path script;    // empty: none
    bool input_only = false;         // the script plays as if it began with `input-only`
    bool read_only = false;          // plays beside a game that holds the data folder, writing nothing
};

// The exit code. Throws UsageError for a scene or script that cannot be had
// and FolderInUse when another game holds the data folder.
int play(const PlayOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quarnel
