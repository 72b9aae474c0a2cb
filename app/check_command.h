// `quarnel check [DIR]`: validates every scene under DIR/scenes, every
// template under DIR/templates and every animation set they name, reporting
// every fault, one line each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarnel {

struct CheckResult {
    int scenes = 0;
    int templates = 0;
    int animation_sets = 0;
    std::vector<std::string> errors;
};

// Throws UsageError when `content` has no scenes folder.
CheckResult check_content(const std::filesystem::path& content);

}  // namespace quarnel
