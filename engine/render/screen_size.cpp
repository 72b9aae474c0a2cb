/*
 * Answers the default size for every world it is given.
 */
#include "engine/render/screen_size.h"

namespace engine {

Vec2 camera_screen_size(const World&) { return default_screen_size; }

}  // namespace engine
