#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole contents of a file. `missing` when there is no such file; otherwise a
// non-empty `error` says why it could not be read.
struct FileContents {
    bool missing = false;
    std::string bytes;
    std::string error;
};

FileContents read_file(const std::filesystem::path& file);

// Lets a test stop a write at its most delicate point: the temporary file is
// complete and synced, the real file is still the old one.
struct AtomicWriteHooks {
    // Returning false abandons the write as a failure.
    std::function<bool(const std::filesystem::path& temporary)> before_rename;
};

// Replaces `file` with `bytes` so that a crash at any moment leaves either the
// old or the new contents: temporary file beside it, fsync, rename, fsync of
// the folder. Returns what went wrong, or nothing when the file was written.
std::optional<std::string> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes,
                                                 const AtomicWriteHooks& hooks = {});

struct MovedAside {
    std::filesystem::path to;  // empty when the move failed
    std::string error;
};

// Renames `file` to the first free name among `<file><suffix>`,
// `<file><suffix>.1`, ... without ever replacing an existing file.
MovedAside move_aside(const std::filesystem::path& file, std::string_view suffix);

}  // namespace engine
