#include "engine/core/safe_file.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

std::string failure(std::string_view what, const std::filesystem::path& path) {
    const std::string reason = std::error_code(errno, std::generic_category()).message();
    return std::string(what) + " " + path.string() + ": " + reason;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { if (fd_ >= 0) ::close(fd_); }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closing can report a deferred write error, so it is checked, not left to the destructor.
    bool close() { const int fd = fd_; fd_ = -1; return ::close(fd) == 0; }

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
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> sync_folder(const std::filesystem::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) return failure("cannot sync folder", folder);
    return std::nullopt;
}

// Writes, syncs and closes the temporary file; the caller removes it on failure.
std::optional<std::string> write_temporary(const std::filesystem::path& temporary, std::string_view bytes) {
    FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.valid()) return failure("cannot create", temporary);
    if (!write_all(fd.get(), bytes)) return failure("cannot write", temporary);
    if (::fsync(fd.get()) != 0) return failure("cannot sync", temporary);
    if (!fd.close()) return failure("cannot close", temporary);
    return std::nullopt;
}

}  // namespace

FileContents read_file(const std::filesystem::path& file) {
    FileContents contents;
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        if (errno == ENOENT) contents.missing = true;
        else contents.error = failure("cannot open", file);
        return contents;
    }
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0) return contents;
        if (got < 0) {
            if (errno == EINTR) continue;
            contents.bytes.clear();
            contents.error = failure("cannot read", file);
            return contents;
        }
        contents.bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

std::optional<std::string> write_file_atomically(const std::filesystem::path& file,
                                                 std::string_view bytes,
                                                 const AtomicWriteHooks& hooks) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::optional<std::string> error = write_temporary(temporary, bytes);
    if (!error && hooks.before_rename && !hooks.before_rename(temporary))
        error = "write to " + file.string() + " abandoned before rename";
    if (!error && std::rename(temporary.c_str(), file.c_str()) != 0)
        error = failure("cannot rename " + temporary.string() + " over", file);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    const std::filesystem::path folder = file.parent_path();
    return sync_folder(folder.empty() ? std::filesystem::path(".") : folder);
}

MovedAside move_aside(const std::filesystem::path& file, std::string_view suffix) {
    constexpr int max_tries = 1000;
    for (int n = 0; n < max_tries; ++n) {
        std::filesystem::path to = file;
        to += suffix;
        if (n > 0) to += "." + std::to_string(n);
        // RENAME_NOREPLACE makes "is the name free" and the move one step.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {to, {}};
        if (errno != EEXIST) return {{}, failure("cannot move aside", file)};
    }
    return {{}, "no free name to move " + file.string() + " aside"};
}

}  // namespace engine
