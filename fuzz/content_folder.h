// A content folder of the fuzz run's own, for the inputs a target reads back
// as files (templates, animation sets).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"

struct ContentFolder {
    std::filesystem::path root;

    ContentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "a temporary content folder can be made");
        root = pattern;
        for (const char* folder : {"scenes", "templates", "animations"})
            std::filesystem::create_directories(root / folder);
    }
    ~ContentFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    // "<root>/<relative>", replaced.
    void write(const std::string& relative, std::string_view text) const {
        std::ofstream(root / relative, std::ios::binary | std::ios::trunc) << text;
    }
};
