#include "app/save_command.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <memory>
#include <string>

#include "game/progress/player_data_file.h"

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

int save_show(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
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

int save_write(const std::filesystem::path& file, const PlayerData& record, std::ostream& err) {
    try {
        save_player_data_file(file, record);
        return 0;
    } catch (const SaveFileError& error) {
        err << error.what() << "\n";
        return 1;
    }
}

void add_save_command(CLI::App& app) {
    struct Options {
        std::string file;
        PlayerData record;
        std::string level;
    };
    auto options = std::make_shared<Options>();
    auto finish = [](int code) {
        if (code != 0) throw CLI::RuntimeError(code);
    };

    CLI::App* save = app.add_subcommand("save", "Read and write save files");
    save->require_subcommand(1);

    CLI::App* show = save->add_subcommand("show", "Print the record of a save file");
    show->add_option("FILE", options->file, "Save file")->required();
    show->callback([options, finish] { finish(save_show(options->file, std::cout, std::cerr)); });

    CLI::App* write = save->add_subcommand("write", "Write a save file, replacing any earlier one");
    write->add_option("FILE", options->file, "Save file")->required();
    write->add_option("--x", options->record.x, "Position x")->required();
    write->add_option("--y", options->record.y, "Position y")->required();
    write->add_option("--z", options->record.z, "Position z")->required();
    write->add_option("--r", options->record.r, "Heading, yaw in degrees")->required();
    CLI::Option* level = write->add_option("--level", options->level, "Level name; absent when not given");
    write->callback([options, level, finish] {
        options->record.l.reset();
        if (level->count() > 0) options->record.l = options->level;
        finish(save_write(options->file, options->record, std::cerr));
    });
}
