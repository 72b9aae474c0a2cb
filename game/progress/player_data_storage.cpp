// Loading and saving the PlayerData file on disk.

#include "game/progress/player_data_file.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }

    // Closing can report a failed write; the caller must hear of it.
    int close() { return ::close(std::exchange(fd_, -1)); }

private:
    int fd_;
};

// Takes the pieces of the message unjoined, so that nothing can change errno
// before it is read.
[[noreturn]] void fail(int error, std::string_view what, std::string_view subject = "") {
    throw SaveFileError(std::string(what) + std::string(subject) + ": " + std::strerror(error));
}

std::optional<std::vector<std::uint8_t>> read_whole_file(const fs::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        fail(errno, "cannot open");
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[4096];
    for (;;) {
        const auto count = ::read(file.get(), chunk, sizeof chunk);
        if (count == 0) return bytes;
        if (count < 0) {
            if (errno == EINTR) continue;
            fail(errno, "cannot read");
        }
        bytes.insert(bytes.end(), chunk, chunk + count);
    }
}

void write_all(int fd, std::span<const std::uint8_t> bytes, const std::string& name) {
    while (!bytes.empty()) {
        const auto count = ::write(fd, bytes.data(), bytes.size());
        if (count < 0) {
            if (errno == EINTR) continue;
            fail(errno, "cannot write ", name);
        }
        bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
}

void write_synced(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const std::string name = "the temporary file " + path.string();
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) fail(errno, "cannot create ", name);
    write_all(file.get(), bytes, name);
    if (::fsync(file.get()) != 0) fail(errno, "cannot sync ", name);
    if (file.close() != 0) fail(errno, "cannot close ", name);
}

// Makes the rename itself survive a power cut.
void sync_folder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) fail(errno, "saved, but cannot open its folder to sync it");
    if (::fsync(dir.get()) != 0) fail(errno, "saved, but cannot sync its folder");
}

// A crash at any point leaves the old contents or the new ones.
void replace_file(const fs::path& path, std::span<const std::uint8_t> bytes) {
    fs::path temporary = path;
    temporary += ".tmp";
    try {
        write_synced(temporary, bytes);
    } catch (const SaveFileError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        fail(error, "cannot move the new save into place from ", temporary.string());
    }
    sync_folder(path);
}

} // namespace

std::optional<PlayerData> load_player_data_file(const fs::path& path) {
    try {
        const auto bytes = read_whole_file(path);
        if (!bytes) return std::nullopt;
        return read_player_data(*bytes);
    } catch (const SaveFileError& error) {
        throw SaveFileError(path.string() + ": " + error.what());
    }
}

void save_player_data_file(const fs::path& path, const PlayerData& data) {
    try {
        // Encoding can refuse the data, so it comes before touching the disk.
        replace_file(path, write_player_data(data, default_library_name));
    } catch (const SaveFileError& error) {
        throw SaveFileError(path.string() + ": " + error.what());
    }
}
