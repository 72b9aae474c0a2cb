// The size in pixels of the screen the cameras draw to. 1920 x 1080 until the
// platform's screen reports its own size.
#pragma once

#include "engine/core/math.h"

namespace engine {

class World;

inline constexpr Vec2 default_screen_size{1920, 1080};

Vec2 camera_screen_size(const World& world);

}  // namespace engine
