#pragma once

#include "game/progress/player_data.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// The save file holds one PlayerData object in the record layout of the
// published binary serialization format, byte for byte as the platform's own
// serializer writes it, so saves move between the two.

// Anything that is not a PlayerData save, or could not be read or written.
// The message says what was wrong and where: a byte offset, a file or both.
struct SaveFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Name of the code library that defines PlayerData, written into the
// library record. Readers accept any name.
inline constexpr std::string_view default_library_name =
    "Quarnel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Throws SaveFileError if the level or library name is not valid UTF-8 or a
// coordinate or the heading is not finite, as no reader takes such a file back.
std::vector<std::uint8_t> write_player_data(const PlayerData& data, std::string_view library_name);

// Takes any bytes; throws SaveFileError unless they are exactly one
// PlayerData record set with finite coordinates and heading.
PlayerData read_player_data(std::span<const std::uint8_t> bytes);

// nullopt when there is no file at the path (no save yet).
std::optional<PlayerData> load_player_data_file(const std::filesystem::path& path);

// Writes a temporary file beside the path, syncs it and renames it over the
// path, so a crash leaves either the old save or the new one. On failure the
// old file is left as it was.
void save_player_data_file(const std::filesystem::path& path, const PlayerData& data);
