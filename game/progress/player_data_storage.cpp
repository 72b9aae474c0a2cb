// Loading and saving the PlayerData file on disk.

#include "game/progress/player_data_file.h"

#include <span>
#include <string>

#include "engine/core/safe_file.h"

namespace fs = std::filesystem;

// A missing file is tested before the error text, so a first run without a save yields nullopt
// instead of an exception.
std::optional<PlayerData> load_player_data_file(const fs::path& path) {
    const engine::FileContents file = engine::read_file(path);
    if (file.missing) return std::nullopt;
    if (!file.error.empty()) throw SaveFileError(file.error);
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.bytes.data());
        return read_player_data(std::span(bytes, file.bytes.size()));
    } catch (const SaveFileError& error) {
        // The decoder sees only bytes, so the path is put in front of its message here; the type
        // stays SaveFileError for callers.
        throw SaveFileError(path.string() + ": " + error.what());
    }
}

void save_player_data_file(const fs::path& path, const PlayerData& data) {
    std::vector<std::uint8_t> bytes;
    try {
        // Encoding can refuse the data, so it comes before touching the disk.
        bytes = write_player_data(data, default_library_name);
    } catch (const SaveFileError& error) {
        throw SaveFileError(path.string() + ": " + error.what());
    }
    // This is a view into bytes, not a copy, so bytes must stay alive and unchanged until the
    // write returns.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (auto error = engine::write_file_atomically(path, text)) throw SaveFileError(*error);
}
