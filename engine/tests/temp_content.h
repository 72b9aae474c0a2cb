// A content folder of its own for a test, removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

// Owns its folder: the constructor creates it and the destructor deletes it with all its contents,
// so it must outlive whatever reads from it.
class TempContent {
public:
    TempContent() {
        // mkdtemp replaces the Xs in place, which is why the pattern is a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-content-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
    }
    ~TempContent() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempContent(const TempContent&) = delete;
    TempContent& operator=(const TempContent&) = delete;

    const std::filesystem::path& root() const { return root_; }

    // Writes "<root>/<relative>", making its folders.
    void write(const std::string& relative, std::string_view text) const {
        std::filesystem::path file = root_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};
