// A fresh temporary folder for a test, removed with it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/temporary_folder.h"

class TempFolder {
public:
    TempFolder() {
        // A constructor cannot use the assertions that return, so this records a failure and goes
        // on.
        if (!folder_.made()) ADD_FAILURE() << "no temporary folder could be made";
    }

    // Makes the parent folders as needed and replaces an existing file. Binary mode keeps line
    // ends as given, and the temporary stream closes the file before the path is returned.
    std::filesystem::path write(const std::string& relative, std::string_view text) const {
        auto file = path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    // A file that cannot be opened reads as an empty string.
    std::string read(const std::string& relative) const {
        std::ifstream in(path() / relative, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    const std::filesystem::path& path() const { return folder_.path(); }

private:
    engine::TemporaryFolder folder_{"quarnel-test"};
};
