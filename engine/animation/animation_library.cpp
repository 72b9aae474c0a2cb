#include "engine/animation/animation_library.h"

namespace engine {

std::shared_ptr<const AnimationSet> AnimationLibrary::find(std::string_view) { return nullptr; }

}  // namespace engine
