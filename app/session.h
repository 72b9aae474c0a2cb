// What a headless play and a window session share: reading the script,
// checking the scene's name and the closing summary of the transcript.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/script.h"
#include "engine/core/world.h"

namespace quarnel {

class ScriptRunner;

// Writes each bad line to `err`; `ok` tells whether there were none. Throws
// UsageError when the file cannot be read.
script::Script read_script(const std::filesystem::path& file, std::ostream& err, bool& ok,
                           script::ParseOptions options = {});
// Throws UsageError for a refused name or a scene that is not there.
void check_scene_name(engine::World& world, const std::string& scene);
// Frames, game time, log lines and errors, the script's count, the world hash.
void write_summary(engine::World& world, const ScriptRunner* runner, std::ostream& out);

// The build a recording names.
std::string build_identity();

// A run's scene, seed and frame time: the command line's, else the script
// header's, else the defaults.
struct RunSettings {
    std::string scene;
    std::uint64_t seed;
    double frame_seconds;
};
RunSettings run_settings(const std::optional<std::string>& scene, const std::optional<std::uint64_t>& seed,
                         const std::optional<double>& frame_seconds, const script::Header& header);

// What a recording's header says of the session it begins: the build, the
// content, the run's scene, seed and frame time and the data folder's files
// as they are; a file left out is named on `err` after `program`. The screen
// is the world's as the first step begins (the recorder reads it).
script::Header recording_header(const std::filesystem::path& content_dir, const std::filesystem::path& data_dir,
                                const RunSettings& run, std::ostream& err, std::string_view program);

// The screen and display a script's header gives, set before the first frame.
void apply_screen(engine::World& world, const script::Header& header);

// Where the build or content differs from the one a recording was made with,
// a line on the transcript and on `err`: the replay may not play the same.
void note_recorded_with(const script::Header& header, const std::filesystem::path& content_dir, std::ostream& out,
                        std::ostream& err);

}  // namespace quarnel
