#include "app/save_command.h"

#include <charconv>
#include <string>

#include "game/progress/player_data_file.h"

namespace quarnel {

namespace {

// Shortest text that reads back as the same float.
std::string shortest(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Quoted, so an empty level and one with spaces read unambiguously.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

}  // namespace

int show_save(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    try {
        const std::optional<PlayerData> record = load_player_data_file(file);
        if (!record) {
            err << file.string() << ": no such file\n";
            return 1;
        }
        out << "x: " << shortest(record->x) << "\n"
            << "y: " << shortest(record->y) << "\n"
            << "z: " << shortest(record->z) << "\n"
            << "r: " << shortest(record->r) << "\n"
            << "l: " << (record->l ? quoted(*record->l) : "absent") << "\n";
        return 0;
    } catch (const SaveFileError& error) {
        err << error.what() << "\n";
        return 1;
    }
}

int write_save(const std::filesystem::path& file, const PlayerData& record, std::ostream& err) {
    try {
        save_player_data_file(file, record);
        return 0;
    } catch (const SaveFileError& error) {
        err << error.what() << "\n";
        return 1;
    }
}

}  // namespace quarnel
