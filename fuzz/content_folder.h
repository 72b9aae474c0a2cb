// A content folder of the fuzz run's own, for the inputs a target reads back
// as files (templates, animation sets).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/temporary_folder.h"
#include "fuzz/fuzz_check.h"

struct ContentFolder {
    engine::TemporaryFolder folder{"quarnel-fuzz"};
    const std::filesystem::path& root = folder.path();

    ContentFolder() {
        require(folder.made(), "a temporary content folder can be made");
        for (const char* name : {"scenes", "templates", "animations"}) std::filesystem::create_directories(root / name);
    }
    // "<root>/<relative>", replaced.
    void write(const std::string& relative, std::string_view text) const {
        std::ofstream(root / relative, std::ios::binary | std::ios::trunc) << text;
    }
};
