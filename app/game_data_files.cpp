/*
 * Matches bare file names against a fixed list of three, either whole or as the part before a
 * temporary suffix.
 */
#include "app/game_data_files.h"

#include <algorithm>
#include <array>

#include "engine/core/world.h"
#include "engine/sdk/services_record.h"
#include "game/progress/save_system.h"

namespace quarnel {

namespace {

constexpr std::array<std::string_view, 3> names{engine::settings_file_name, ::save_file_name,
                                                engine::services_record_file_name};
constexpr std::string_view temporary_mark = ".tmp.";
constexpr std::size_t temporary_suffix = 6;  // mkostemp's XXXXXX

}  // namespace

bool game_data_file(std::string_view name) { return std::find(names.begin(), names.end(), name) != names.end(); }

bool cut_short_game_write(std::string_view name) {
    const std::size_t mark = name.rfind(temporary_mark);
    // The length test wants exactly six characters after the mark: a 9-character name needs 9 + 5
    // + 6 = 20 in all. Which six they are is not checked.
    return mark != std::string_view::npos && name.size() == mark + temporary_mark.size() + temporary_suffix &&
           game_data_file(name.substr(0, mark));
}

}  // namespace quarnel
