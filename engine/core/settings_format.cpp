// The settings file is text, one entry per line, sorted by key:
//
//   quarnel-settings 1
//   str "LevelName" "ToHome"
//   int "gem" 12
//   int "money" -1500
//   crc32 5f1c0a9e
//
// The first line is the magic and the format version. Keys and string values
// are quoted; inside quotes `\\` and `\"` stand for a backslash and a quote,
// and `\xHH` for any byte below 0x20 or equal to 0x7f, so every line ends at
// the first raw newline and any key or value round-trips (bytes from 0x80 up
// are kept raw, which leaves UTF-8 text readable). Integers are signed 32-bit
// decimals. The last line holds the CRC-32 (zlib's) of every byte before it,
// in eight lowercase hex digits, and ends with a newline: a file cut short
// anywhere fails that check.
#include "engine/core/settings_format.h"

#include <algorithm>
#include <charconv>

#include "engine/core/crc32.h"

namespace engine {
namespace {

constexpr std::string_view magic = "quarnel-settings ";
constexpr std::string_view version = "1";
constexpr std::string_view checksum_label = "crc32 ";
constexpr std::string_view int_label = "int ";
constexpr std::string_view string_label = "str ";
constexpr char hex_digits[] = "0123456789abcdef";

std::string hex32(std::uint32_t value) {
    std::string out(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = hex_digits[value & 0xf];
    return out;
}

bool needs_hex_escape(unsigned char c) { return c < 0x20 || c == 0x7f; }

void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (needs_hex_escape(byte)) {
            out += "\\x";
            out += hex_digits[byte >> 4];
            out += hex_digits[byte & 0xf];
        } else {
            out += c;
        }
    }
    out += '"';
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the pieces of one entry line from left to right.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest_(line) {}

    bool literal(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    bool quoted(std::string& out) {
        if (!literal("\"")) return false;
        while (!rest_.empty()) {
            const char c = take();
            if (c == '"') return true;
            if (needs_hex_escape(static_cast<unsigned char>(c))) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (rest_.empty()) return false;
            const char escaped = take();
            if (escaped == '"' || escaped == '\\') {
                out += escaped;
            } else if (escaped == 'x' && rest_.size() >= 2 && hex_value(rest_[0]) >= 0 && hex_value(rest_[1]) >= 0) {
                out += static_cast<char>(hex_value(rest_[0]) * 16 + hex_value(rest_[1]));
                rest_.remove_prefix(2);
            } else {
                return false;
            }
        }
        return false;
    }

    bool integer(std::int32_t& out) {
        const char* end = rest_.data() + rest_.size();
        const auto [stop, error] = std::from_chars(rest_.data(), end, out);
        if (error != std::errc() || stop == rest_.data()) return false;
        rest_.remove_prefix(static_cast<std::size_t>(stop - rest_.data()));
        return true;
    }

    bool at_end() const { return rest_.empty(); }

private:
    char take() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    std::string_view rest_;
};

// Returns what is wrong with the line, or "" after adding its entry.
std::string decode_entry(std::string_view line, SettingsTable& entries) {
    LineReader reader(line);
    const bool is_int = reader.literal(int_label);
    if (!is_int && !reader.literal(string_label)) return "expected an entry starting with 'int ' or 'str '";
    std::string key;
    if (!reader.quoted(key) || !reader.literal(" ")) return "expected a quoted key followed by a space";
    SettingsValue value;
    if (is_int) {
        std::int32_t number = 0;
        if (!reader.integer(number)) return "expected a 32-bit integer value";
        value = number;
    } else {
        std::string text;
        if (!reader.quoted(text)) return "expected a quoted string value";
        value = std::move(text);
    }
    if (!reader.at_end()) return "unexpected text after the value";
    if (!entries.emplace(std::move(key), std::move(value)).second) return "duplicate key";
    return {};
}

// The version field, shortened and made printable for an error message.
std::string printable(std::string_view text) {
    std::string out;
    append_quoted(out, text.substr(0, 16));
    return out;
}

std::vector<const SettingsTable::value_type*> sorted_by_key(const SettingsTable& table) {
    std::vector<const SettingsTable::value_type*> sorted;
    sorted.reserve(table.size());
    for (const auto& entry : table) sorted.push_back(&entry);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    return sorted;
}

}  // namespace

std::vector<SettingsEntry> sorted_entries(const SettingsTable& table) {
    std::vector<SettingsEntry> entries;
    entries.reserve(table.size());
    for (const auto* entry : sorted_by_key(table)) entries.push_back({entry->first, entry->second});
    return entries;
}

std::string encode_entry(std::string_view key, const SettingsValue& value) {
    std::string out;
    const auto* number = std::get_if<std::int32_t>(&value);
    out += number ? int_label : string_label;
    append_quoted(out, key);
    out += ' ';
    if (number) {
        char digits[16];
        out.append(digits, std::to_chars(digits, digits + sizeof digits, *number).ptr);
    } else {
        append_quoted(out, std::get<std::string>(value));
    }
    out += '\n';
    return out;
}

std::string assemble_settings(const SettingsLines& lines) {
    std::size_t size = 64;
    for (const auto& [key, line] : lines) size += line.size();
    std::string out;
    out.reserve(size);
    out += magic;
    out += version;
    out += '\n';
    for (const auto& [key, line] : lines) out += line;
    const std::uint32_t sum = crc32(out);
    out += checksum_label;
    out += hex32(sum);
    out += '\n';
    return out;
}

std::size_t assembled_settings_size(std::size_t line_bytes) {
    return magic.size() + version.size() + 1 + line_bytes + checksum_label.size() + 8 + 1;
}

std::string encode_settings(const SettingsTable& table) {
    SettingsLines lines;
    for (const auto& [key, value] : table) lines.emplace(key, encode_entry(key, value));
    return assemble_settings(lines);
}

DecodedSettings decode_settings(std::string_view bytes) {
    DecodedSettings result;
    const std::string_view header = bytes.substr(0, bytes.find('\n'));
    if (!header.starts_with(magic)) {
        result.error = bytes.empty() ? "empty file" : "not a settings file (bad magic)";
        return result;
    }
    if (header.substr(magic.size()) != version) {
        result.error = "unknown format version " + printable(header.substr(magic.size()));
        return result;
    }

    // The checksum line is the last one; without its final newline the file was cut short.
    const std::size_t checksum_start = bytes.ends_with('\n') ? bytes.rfind('\n', bytes.size() - 2) + 1 : 0;
    const std::string_view checksum_line = bytes.substr(checksum_start, bytes.size() - checksum_start - 1);
    if (checksum_start <= header.size() || !checksum_line.starts_with(checksum_label) ||
        checksum_line.size() != checksum_label.size() + 8) {
        result.error = "truncated (no checksum line at the end)";
        return result;
    }
    const std::string_view body = bytes.substr(0, checksum_start);
    const std::string computed = hex32(crc32(body));
    if (checksum_line.substr(checksum_label.size()) != computed) {
        result.error = "checksum mismatch (file says " + printable(checksum_line.substr(checksum_label.size())) +
                       ", contents give " + computed + ")";
        return result;
    }

    std::string_view rest = body.substr(header.size() + 1);
    for (int line_number = 2; !rest.empty(); ++line_number) {
        const std::size_t end = rest.find('\n');
        const std::string problem = decode_entry(rest.substr(0, end), result.entries);
        if (!problem.empty()) {
            result.entries.clear();
            result.error = "line " + std::to_string(line_number) + ": " + problem;
            return result;
        }
        rest.remove_prefix(end + 1);
    }
    return result;
}

}  // namespace engine
