// What a recording names its content by: a hash of every file of the content
// folder (relative path and bytes, in path order), 16 hex digits, so that a
// replay on other content can say so.
#pragma once

#include <filesystem>
#include <string>

namespace quarnel {

std::string content_identity(const std::filesystem::path& content_dir);

}  // namespace quarnel
