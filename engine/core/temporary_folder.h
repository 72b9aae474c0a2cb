// A folder of one's own under the system's temporary folder: made with a
// unique name (never one another process could have chosen first) and
// removed with all it holds when its owner goes.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

class TemporaryFolder {
public:
    // `prefix` starts the folder's name. When no folder can be made, path()
    // is empty and made() false; the owner decides how to fail.
    explicit TemporaryFolder(std::string_view prefix = "quarnel");
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&& other) noexcept;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    bool made() const { return !path_.empty(); }
    const std::filesystem::path& path() const { return path_; }

private:
    void remove();
    std::filesystem::path path_;
};

}  // namespace engine
