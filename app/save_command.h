// `quarnel save show FILE` and `quarnel save write FILE --x X --y Y --z Z
// --r R [--level L]`: read and write PlayerData save files.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "game/progress/player_data.h"

namespace CLI {
class App;
}

// Both return the exit code: 0, or 1 after writing the reader's or writer's
// error to `err`.
int save_show(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
int save_write(const std::filesystem::path& file, const PlayerData& record, std::ostream& err);

// Adds the "save" subcommand and its two subcommands to the program.
void add_save_command(CLI::App& app);
