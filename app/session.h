// What a headless play and a window session share: reading the script,
// checking the scene's name and the closing summary of the transcript.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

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

}  // namespace quarnel
