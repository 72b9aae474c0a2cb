// The animation sets of a world, read once by name from
// "<content>/animations/<name>.json" and shared by every animator using them.
// A name that is absolute or climbs out with ".." is refused.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/animation_set.h"
#include "engine/core/world.h"

namespace engine {

// "<content>/animations/<name>.json"; throws DataError for a name that is
// absolute or climbs out with "..".
std::filesystem::path animation_set_file(const std::filesystem::path& content_dir, std::string_view name);

class AnimationLibrary : public Service {
public:
    explicit AnimationLibrary(World& world) : world_(world) {}

    // The set, or null after one error line naming the file and the fault; a
    // file that failed is not read again.
    std::shared_ptr<const AnimationSet> find(std::string_view name);

private:
    World& world_;
    std::map<std::string, std::shared_ptr<const AnimationSet>, std::less<>> sets_;
};

}  // namespace engine
