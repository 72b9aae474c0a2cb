#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

using SettingsValue = std::variant<std::int32_t, std::string>;

struct SettingsKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};
// Transparent hash and equality let lookups take a string_view without
// building a std::string; hashing beats an ordered map's string compares on
// the every-frame path.
using SettingsTable = std::unordered_map<std::string, SettingsValue, SettingsKeyHash, std::equal_to<>>;

struct SettingsEntry {
    std::string key;
    SettingsValue value;
    bool operator==(const SettingsEntry&) const = default;
};

std::vector<SettingsEntry> sorted_entries(const SettingsTable& table);

// The file's line of one entry, newline included.
std::string encode_entry(std::string_view key, const SettingsValue& value);

// Entry lines by key, kept beside a table so that a change re-encodes only its
// own entry and a snapshot is the lines copied in order.
using SettingsLines = std::map<std::string, std::string, std::less<>>;

// A whole file from the lines, with its header and checksum.
std::string assemble_settings(const SettingsLines& lines);
// The size of that file, from the sum of its lines' sizes.
std::size_t assembled_settings_size(std::size_t line_bytes);

// Entries come out sorted by key, so equal tables give equal files.
std::string encode_settings(const SettingsTable& table);

struct DecodedSettings {
    SettingsTable entries;
    std::string error;  // empty when the bytes were a whole, valid settings file
};

DecodedSettings decode_settings(std::string_view bytes);

}  // namespace engine
