// The files the game itself keeps in its data folder: the progress store,
// the save file and the game-services record. A recording carries these and
// nothing else of the folder, and only their cut-short writes are this
// program's to clear away.
#pragma once

#include <string_view>

namespace quarnel {

bool game_data_file(std::string_view name);

// "<game data file>.tmp.XXXXXX": what a write of one of them cut short leaves.
bool cut_short_game_write(std::string_view name);

}  // namespace quarnel
