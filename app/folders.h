// Where the program finds its content and keeps its data.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace quarnel {

// Reads an environment variable; unset and empty both read as nothing.
using Environment = std::function<std::optional<std::string>(const char* name)>;
Environment process_environment();

// --data-dir, else $QUARNEL_DATA_DIR, else $XDG_DATA_HOME/quarnel, else
// ~/.local/share/quarnel. Throws UsageError when none can be found.
std::filesystem::path data_folder(const std::string& flag, const Environment& env);

// --content, else $QUARNEL_CONTENT_DIR, else the content folder of the build.
std::filesystem::path content_folder(const std::string& flag, const Environment& env);

}  // namespace quarnel
