// `quarnel check [DIR]`: validates every scene under DIR/scenes and every
// template under DIR/templates, reporting every fault, one line each.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarnel {

struct CheckResult {
    int scenes = 0;
    int templates = 0;
    std::vector<std::string> errors;
};

// Throws UsageError when `content` has no scenes folder.
CheckResult check_content(const std::filesystem::path& content);

}  // namespace quarnel
