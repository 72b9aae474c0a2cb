#include "app/data_folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "app/game_data_files.h"
#include "engine/core/safe_file.h"

namespace quarnel {

namespace {

// Reads errno, so it must come straight after the failed call.
std::string reason() { return std::error_code(errno, std::generic_category()).message(); }

// "process 4242", from the number its holder wrote into the lock file.
std::string holder_of(const std::filesystem::path& lock_file) {
    const engine::FileContents contents = engine::read_file(lock_file, 64);
    const std::string pid = contents.bytes.substr(0, contents.bytes.find('\n'));
    // The file can be empty or hold something else, for example before its holder has written the
    // number.
    if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return "a process that gave no number";
    return "process " + pid;
}

// What a write of the game's files cut short leaves; only a lock holder may
// remove them, as no other process writes meanwhile. A user's own files of
// that shape are not this program's to remove.
void remove_cut_short_writes(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (cut_short_game_write(entry.path().filename().string()) && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::string cannot = "cannot lock the data folder " + folder.string() + ": ";
    if (auto error = engine::create_folders(folder)) throw FolderInUse(cannot + *error);
    const std::filesystem::path file = folder / lock_file_name;
    // There is no O_TRUNC, as that would erase the holder's number before the lock is ours.
    // O_NOFOLLOW refuses a symbolic link, O_NONBLOCK keeps a pipe of that name from hanging the
    // open, and O_CLOEXEC keeps a program started later from holding the lock on.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) throw FolderInUse(cannot + "cannot open " + file.string() + ": " + reason());
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd_);
        throw FolderInUse(cannot + file.string() + " is not a regular file");
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // Both are taken before close, which may change errno. The destructor does not run when a
        // constructor throws, so each failure closes the descriptor itself.
        const bool held = errno == EWOULDBLOCK;
        const std::string why = reason();
        ::close(fd_);
        if (!held) throw FolderInUse(cannot + why);
        throw FolderInUse("the data folder " + folder.string() + " is in use by another game (" + holder_of(file) +
                          "); close that one first, or play with --read-only, which writes nothing");
    }
    // Only a help to whoever finds the folder taken, so a failure is no reason to stop.
    const std::string pid = std::to_string(::getpid()) + "\n";
    [[maybe_unused]] const bool noted =
        ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
    remove_cut_short_writes(folder);
}

// Closing drops the lock; the file stays for the next holder.
DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace quarnel
