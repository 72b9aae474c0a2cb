// `quarnel services show`: what the game-services platform was told, kept in
// the data folder (unlocked achievements, scores per leaderboard).
#pragma once

#include <filesystem>
#include <ostream>

namespace quarnel {

// Returns the exit code; a damaged record goes to `err`.
int show_services(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err);

}  // namespace quarnel
