/*
 * Picks the content and data folders from a flag, then the environment, then a fallback. The
 * environment comes in as a function, so a caller can supply its own variables.
 */
#include "app/folders.h"

#include <cstdlib>

#include "app/usage_error.h"

namespace quarnel {

Environment process_environment() {
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // An empty variable counts as unset, so the search moves on to the next source.
        if (!value || !*value) return std::nullopt;
        return std::string(value);
    };
}

std::filesystem::path data_folder(const std::string& flag, const Environment& env) {
    if (!flag.empty()) return flag;
    if (auto dir = env("QUARNEL_DATA_DIR")) return *dir;
    // A relative XDG_DATA_HOME is invalid and to be ignored.
    if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / "quarnel";
    if (auto home = env("HOME")) return std::filesystem::path(*home) / ".local" / "share" / "quarnel";
    throw UsageError("no data folder: give --data-dir or set QUARNEL_DATA_DIR or HOME");
}

std::filesystem::path content_folder(const std::string& flag, const Environment& env) {
    if (!flag.empty()) return flag;
    if (auto dir = env("QUARNEL_CONTENT_DIR")) return *dir;
    // Here the name is a macro set by the build, not the variable; the path is returned without
    // checking that it exists.
    return QUARNEL_CONTENT_DIR;
}

}  // namespace quarnel
