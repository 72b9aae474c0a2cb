/*
 * Adds the save subcommands to the command line and does their work. Parsing only fills a shared
 * set of options and leaves a closure in invocation.run; the file is touched when that closure is
 * run, and its result is the exit code. Both workers turn a SaveFileError into a line on err and
 * exit_failed, while other exceptions pass through.
 */
#include "app/save_command.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/command.h"
#include "app/usage_error.h"

#include "game/progress/player_data_file.h"

namespace quarnel {

namespace {

// Shortest text that reads back as the same float.
std::string shortest(float value) {
    // The shortest form of a float takes about 15 characters at most, as in -1.1754944e-38, so the
    // buffer cannot run out. to_chars writes no terminator, hence the string is cut at result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Quoted, so an empty level and one with spaces read unambiguously.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // The backslash is escaped too, or a text ending in one would seem to escape the closing
        // quote.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

// Coordinates and the heading: the reader refuses a file holding NaN or an infinity.
const CLI::Validator finite_number(
    [](std::string& text) -> std::string {
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        // Refuses text with no number, text with a tail such as 1.5m, and 1e99, which strtof turns
        // into infinity.
        if (end == text.c_str() || *end != '\0' || !std::isfinite(value))
            return "must be a finite number, not '" + text + "'";
        return {};
    },
    "FINITE");

}  // namespace

int show_save(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    try {
        const std::optional<PlayerData> record = load_player_data_file(file);
        // A missing file comes back as an empty optional, not as an exception, so it gets its own
        // message.
        if (!record) {
            err << file.string() << ": no such file\n";
            return exit_failed;
        }
        out << "x: " << shortest(record->x) << "\n"
            << "y: " << shortest(record->y) << "\n"
            << "z: " << shortest(record->z) << "\n"
            << "r: " << shortest(record->r) << "\n"
            << "l: " << (record->l ? quoted(*record->l) : "absent") << "\n";
        return exit_ok;
    } catch (const SaveFileError& error) {
        err << error.what() << "\n";
        return exit_failed;
    }
}

int write_save(const std::filesystem::path& file, const PlayerData& record, std::ostream& err) {
    try {
        save_player_data_file(file, record);
        return exit_ok;
    } catch (const SaveFileError& error) {
        err << error.what() << "\n";
        return exit_failed;
    }
}

void add_save_command(CLI::App& app, Invocation& invocation) {
    struct Options {
        std::string file;
        PlayerData record;
        std::string level;
    };
    // Shared because the callbacks and the closures they store run after this function has
    // returned. The invocation is held by reference and must outlive them.
    auto options = std::make_shared<Options>();
    CLI::App* save = app.add_subcommand("save", "Read and write save files");

    CLI::App* show = save->add_subcommand("show", "Print the record of a save file");
    show->add_option("FILE", options->file, "the save file")->required();
    show->callback([&invocation, options] {
        invocation.run = [&invocation, options] { return show_save(options->file, invocation.out, invocation.err); };
    });

    CLI::App* write = save->add_subcommand("write", "Write a save file, replacing any earlier one");
    write->add_option("FILE", options->file, "the save file")->required();
    write->add_option("--x", options->record.x, "position x")->required()->check(finite_number);
    write->add_option("--y", options->record.y, "position y")->required()->check(finite_number);
    write->add_option("--z", options->record.z, "position z")->required()->check(finite_number);
    write->add_option("--r", options->record.r, "heading, a yaw in degrees")->required()->check(finite_number);
    CLI::Option* level = write->add_option("--level", options->level, "level name (default: absent)");
    write->callback([&invocation, options, level] {
        // Counting the option tells --level "" from no --level: the first stores an empty level,
        // the second leaves it absent.
        if (level->count() > 0) options->record.l = options->level;
        invocation.run = [&invocation, options] { return write_save(options->file, options->record, invocation.err); };
    });
}

}  // namespace quarnel
