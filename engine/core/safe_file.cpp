/*
 * Reads, replaces, creates and moves files through POSIX calls, reporting failures as text or
 * flags instead of throwing its own errors. Replacing a file goes through a synced temporary
 * beside it, then a rename, then a sync of the folder, so that the old contents stay in place
 * until the new ones are complete. Moving aside and creating folders also sync the parent folder,
 * because a changed name lives there and not in the file. Descriptors are held by a small owner
 * that closes them on every early return.
 */
#include "engine/core/safe_file.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

// Reads errno, so it must run straight after the failed call, before anything else can overwrite
// it.
std::string failure(std::string_view what, const std::filesystem::path& path) {
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    return std::string(what) + " " + path.string() + ": " + reason;
}

// Renames `from` to `to` unless `to` exists, failing with EEXIST then.
int rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
#ifdef __EMSCRIPTEN__
    // The browser's file system has no renameat2; it belongs to one page, so
    // no other writer can take the name between the look and the move.
    struct stat taken {};
    // lstat looks at the name itself, so a dangling link counts as taken.
    if (::lstat(to.c_str(), &taken) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a deferred write error, so it is checked, not left to the destructor.
    bool close() {
        const int fd = fd_;
        // Cleared before closing, even if that fails: a second close from the destructor could hit
        // another file that has since been given the same number.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write() may accept only part: with 10 bytes and 4 taken, the loop goes on with the
        // remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::filesystem::path folder_of(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare name such as "save.json" has an empty parent, which open() would refuse; "." names
    // the same folder.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::atomic<std::uint64_t> folders_synced{0};

std::optional<std::string> sync_folder(const std::filesystem::path& folder, const FolderSynced& synced) {
    folders_synced.fetch_add(1, std::memory_order_relaxed);  // asked for, even where the sync itself fails
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return failure("cannot sync folder", folder);
    if (synced) synced(folder);
    return std::nullopt;
}

const char* kind_of(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// Writes, syncs and closes a temporary file beside `file` of a name no other
// writer uses; the caller removes it on failure. Empty when it failed.
std::filesystem::path write_temporary(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    // mkostemp overwrites the X's in this string, so afterwards it holds the real name. Being
    // beside the target keeps the later rename within one folder.
    std::string name = file.string() + ".tmp.XXXXXX";
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.valid()) {
        error = failure("cannot create a temporary file beside", file);
        return {};
    }
    // The messages name the real file: a failure that repeats reads the same each time.
    if (!write_all(fd.get(), bytes))
        error = failure("cannot write the new contents of", file);
    else if (::fsync(fd.get()) != 0)
        error = failure("cannot sync the new contents of", file);
    else if (!fd.close())
        error = failure("cannot close the new contents of", file);
    // Returned even when writing, syncing or closing failed, with `error` set, so that the caller
    // can remove the file. Only a failed creation gives an empty path.
    return name;
}

}  // namespace

FileContents read_file(const std::filesystem::path& file, std::size_t limit) {
    FileContents contents;
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, and O_NOFOLLOW makes a
    // link as the last path element fail with ELOOP. The type is then checked on the open
    // descriptor, so it describes the very file that is read.
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW));
    if (!fd.valid()) {
        if (errno == ENOENT)
            contents.missing = true;
        else if (errno == ELOOP)
            contents.error = "cannot open " + file.string() + ": a symbolic link, not a regular file";
        else
            contents.error = failure("cannot open", file);
        return contents;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0) {
        contents.error = failure("cannot examine", file);
        return contents;
    }
    if (!S_ISREG(status.st_mode)) {
        contents.error = "cannot read " + file.string() + ": " + kind_of(status.st_mode) + ", not a regular file";
        return contents;
    }
    // Refuses a large file before reading any of it; a size equal to the limit passes.
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        contents.too_large = true;
        return contents;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return contents;
        if (got < 0) {
            if (errno == EINTR) continue;
            // A caller gets the whole contents or none, not the part read before the error.
            contents.bytes.clear();
            contents.error = failure("cannot read", file);
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
        if (contents.bytes.size() > limit) {  // it grew while being read
            contents.bytes.clear();
            contents.too_large = true;
            return contents;
        }
    }
}

std::optional<std::string> write_file_atomically(const std::filesystem::path& file, std::string_view bytes,
                                                 const AtomicWriteHooks& hooks) {
    std::string error;
    const std::filesystem::path temporary = write_temporary(file, bytes, error);
    if (temporary.empty()) return error;
    // A hook that returns false stops here: the target is untouched and the temporary is removed
    // below.
    if (error.empty() && hooks.before_rename && !hooks.before_rename(temporary))
        error = "write to " + file.string() + " abandoned before rename";
    // The rename swaps the name in one step, so a reader opening it finds either the old contents
    // or the new.
    if (error.empty() && std::rename(temporary.c_str(), file.c_str()) != 0)
        error = failure("cannot rename the new contents over", file);
    if (!error.empty()) {
        ::unlink(temporary.c_str());
        return error;
    }
    // An error from here comes after the rename: the new contents are already in place, but may
    // not survive a crash.
    return sync_folder(folder_of(file), {});
}

NewFile write_new_file(const std::filesystem::path& file, std::string_view bytes) {
    // O_EXCL refuses any existing name, a link too, dangling or not.
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!fd.valid()) {
        if (errno == EEXIST) return {true, {}};
        return {false, failure("cannot create", file)};
    }
    if (write_all(fd.get(), bytes) && fd.close()) return {};
    // The message is built before unlink, which could change errno.
    NewFile failed{false, failure("cannot write", file)};
    ::unlink(file.c_str());
    return failed;
}

MovedAside move_aside(const std::filesystem::path& file, std::string_view suffix, const FolderSynced& synced) {
    constexpr int max_tries = 1000;
    for (int n = 0; n < max_tries; ++n) {
        std::filesystem::path to = file;
        to += suffix;
        // With the suffix ".bad", "a.json" tries "a.json.bad", then "a.json.bad.1", up to
        // "a.json.bad.999".
        if (n > 0) to += "." + std::to_string(n);
        // RENAME_NOREPLACE makes "is the name free" and the move one step.
        if (rename_no_replace(file, to) == 0) {
            sync_folder(folder_of(file), synced);  // unsynced, the move still stands; a crash may undo it
            return {to, {}};
        }
        // Only a taken name is worth another try; other errors end the search.
        if (errno != EEXIST) return {{}, failure("cannot move aside", file)};
    }
    return {{}, "no free name to move " + file.string() + " aside"};
}

std::optional<std::string> create_folders(const std::filesystem::path& folder, const FolderSynced& synced) {
    // The missing folders, deepest first.
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    for (std::filesystem::path at = folder; !at.empty() && !std::filesystem::exists(at, ec); at = at.parent_path()) {
        missing.push_back(at);
        // The root is its own parent, so without this the walk would not end.
        if (at == at.parent_path()) break;
    }
    // Parents come first: for "a/b/c" with only "a" present, the list is "a/b/c", "a/b", and this
    // creates "a/b" before "a/b/c".
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder since the look
        // above.
        if (::mkdir(it->c_str(), 0777) != 0 && errno != EEXIST) return failure("cannot create folder", *it);
        if (std::optional<std::string> error = sync_folder(folder_of(*it), synced)) return error;
    }
    return std::nullopt;
}

// Relaxed order is enough, as the count guards no other data.
std::uint64_t folder_syncs() { return folders_synced.load(std::memory_order_relaxed); }

}  // namespace engine
