/*
 * Hashes the files of a folder in sorted order, so that neither the order the system lists them in
 * nor the place of the folder changes the result.
 */
#include "app/content_identity.h"

#include <algorithm>
#include <vector>

#include "app/world_state.h"
#include "engine/core/hash.h"
#include "engine/core/safe_file.h"

namespace quarnel {

std::string content_identity(const std::filesystem::path& content_dir) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // Relative paths keep the folder's own location out of the hash.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content_dir, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path().lexically_relative(content_dir));
    std::sort(files.begin(), files.end());
    engine::Fnv1a hash;
    for (const auto& file : files) {
        const std::string name = file.generic_string();
        hash.mix(name.data(), name.size() + 1);  // with its terminator, so names and bytes cannot run together
        const std::string bytes = engine::read_file(content_dir / file).bytes;
        // The length goes in before the bytes and marks where they end and the next name begins.
        const std::string size = std::to_string(bytes.size());
        hash.mix(size.data(), size.size() + 1);
        hash.mix(bytes);
    }
    return hash_hex(hash.value());
}

}  // namespace quarnel
