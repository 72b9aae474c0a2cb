#include "engine/animation/animation_set.h"

#include "engine/core/error.h"

namespace engine {

std::shared_ptr<const AnimationSet> AnimationSet::parse(std::string_view, std::string source) {
    throw DataError(source + ": not read yet");
}

std::shared_ptr<const AnimationSet> AnimationSet::read(const std::filesystem::path& file) {
    return parse("", file.string());
}

int AnimationSet::find_parameter(std::string_view) const { return -1; }
int AnimationSet::find_state(std::string_view) const { return -1; }

}  // namespace engine
