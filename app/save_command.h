// `quarnel save show FILE` and `quarnel save write FILE --x X --y Y --z Z
// --r R [--level L]`: read and write PlayerData save files.
#pragma once

#include <filesystem>
#include <ostream>

#include "game/progress/player_data.h"

namespace quarnel {

// Both return the exit code, exit_ok or exit_failed; the reader's or writer's error goes to
// `err`. `show_save` prints x, y, z, r and l (quoted, or "absent").
int show_save(const std::filesystem::path& file, std::ostream& out, std::ostream& err);
int write_save(const std::filesystem::path& file, const PlayerData& record, std::ostream& err);

}  // namespace quarnel
