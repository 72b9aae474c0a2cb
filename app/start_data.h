// The data folder a recorded session starts from. The recording carries the
// folder's files (progress store, save file, services record) as header
// lines, and its replay plays on a fresh temporary folder made from them, so
// it starts where the player started and never touches a player's own data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/temporary_folder.h"

namespace quarnel {

// A file of the data folder itself: no folders, nothing hidden.
bool plain_file_name(const std::string& name);

// The largest data file a recording carries or a script's header may give:
// the game reads none larger.
inline constexpr std::uintmax_t start_data_file_limit = 1 << 20;

// The files of the folder that a recording carries: the game's own (the
// progress store, the save file, the services record), up to `largest` bytes
// each; `skipped` names those left out. Nothing else of the folder goes into
// a recording a player may share. A missing folder has none.
std::vector<script::DataFile> read_start_data(const std::filesystem::path& folder, std::vector<std::string>& skipped,
                                              std::uintmax_t largest = start_data_file_limit);

// A fresh temporary folder holding the files, removed with this object.
class StartFolder {
public:
    // Throws UsageError when the folder cannot be made or written.
    explicit StartFolder(const std::vector<script::DataFile>& files);
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    engine::TemporaryFolder folder_{"quarnel-replay"};
};

}  // namespace quarnel
