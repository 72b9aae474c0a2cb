// The data folder's files (settings store, save file, game-services record,
// screenshots) as a hostile or unlucky user may leave them: a FIFO, a device
// or a link in place of a file, two processes writing at once, a crash in the
// middle of a write. Nothing here blocks, follows a link or tears a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole contents of a file. `missing` when there is no such file,
// `too_large` when it holds more than the reader's limit; otherwise a
// non-empty `error` says why it could not be read.
struct FileContents {
    bool missing = false;
    bool too_large = false;
    std::string bytes;
    std::string error;
};

// Reads a regular file of at most `limit` bytes. It is opened without
// blocking and without following a symbolic link in its place, and anything
// but a regular file (a FIFO, a device, a folder, a link) is an error, so a
// data file swapped for one can neither hang the game nor lead it elsewhere.
FileContents read_file(const std::filesystem::path& file, std::size_t limit = std::numeric_limits<std::size_t>::max());

// Told of every folder synced, so a test can see that a write reached the
// folder that names it.
using FolderSynced = std::function<void(const std::filesystem::path& folder)>;

// Lets a test stop a write at its most delicate point: the temporary file is
// complete and synced, the real file is still the old one.
struct AtomicWriteHooks {
    // Returning false abandons the write as a failure.
    std::function<bool(const std::filesystem::path& temporary)> before_rename;
};

// Replaces `file` with `bytes` so that a crash at any moment leaves either the
// old or the new contents: a temporary file of a name no other writer uses
// ("<file>.tmp.XXXXXX"), fsync, rename, fsync of the folder. Returns what
// went wrong, or nothing when the file was written.
std::optional<std::string> write_file_atomically(const std::filesystem::path& file, std::string_view bytes,
                                                 const AtomicWriteHooks& hooks = {});

// Writes `bytes` to a file of that name only if no file or link of the name
// exists (a dangling link included), never writing through one.
struct NewFile {
    bool name_taken = false;
    std::string error;  // empty when written (or when the name was taken)
};
NewFile write_new_file(const std::filesystem::path& file, std::string_view bytes);

struct MovedAside {
    std::filesystem::path to;  // empty when the move failed
    std::string error;
};

// Renames `file` to the first free name among `<file><suffix>`,
// `<file><suffix>.1`, ... without ever replacing an existing file, then syncs
// the folder so that the move survives a crash.
MovedAside move_aside(const std::filesystem::path& file, std::string_view suffix, const FolderSynced& synced = {});

// Creates the folder and any missing parent of it, syncing the parent of each
// one made so that it survives a crash. Returns what went wrong, or nothing.
std::optional<std::string> create_folders(const std::filesystem::path& folder, const FolderSynced& synced = {});

// How many times this process has synced a folder after changing it (a file
// replaced or moved aside, a folder made), from any thread. A front-end whose
// storage keeps files only when told (the browser's) flushes when it grows.
std::uint64_t folder_syncs();

}  // namespace engine
