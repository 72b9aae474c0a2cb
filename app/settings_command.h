// `quarnel settings show|reset`: the progress store in the data folder.
#pragma once

#include <filesystem>
#include <ostream>

namespace quarnel {

// Both return the exit code; trouble with the file goes to `err`.
int show_settings(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err);
int reset_settings(const std::filesystem::path& data_dir, std::ostream& out, std::ostream& err);

}  // namespace quarnel
