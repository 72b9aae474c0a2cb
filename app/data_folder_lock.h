// An exclusive lock on a data folder for the life of a process that writes to
// it (a game playing, `quarnel settings reset`), so that two games never
// overwrite each other's progress. It is a flock on "<folder>/quarnel.lock",
// which holds the number of the process that holds it; the system drops it
// when that process ends, however it ends.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace quarnel {

inline constexpr const char* lock_file_name = "quarnel.lock";

// Another process holds the folder, or it cannot be locked at all. The
// program prints the message and exits 1.
class FolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    // Creates the folder if it is missing, takes the lock without waiting and
    // removes the temporary files that writes cut short by a crash left.
    // Throws FolderInUse naming the folder and the process that holds it.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int fd_ = -1;
};

}  // namespace quarnel
