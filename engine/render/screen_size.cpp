#include "engine/render/screen_size.h"

#include "engine/platform/screen.h"

namespace engine {

Vec2 camera_screen_size(const World& world) {
    const Screen* screen = world.find_service<Screen>();
    if (!screen) return default_screen_size;
    return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
}

}  // namespace engine
