#include "engine/platform/screen.h"

#include "engine/platform/png.h"
#include "engine/platform/top_view.h"

namespace engine {

float Screen::aspect() const { return static_cast<float>(size_.width) / static_cast<float>(size_.height); }

void Screen::set_resolution(int width, int height, bool full_screen) {
    if (width <= 0 || height <= 0) {
        world_.log().error("screen: refused the resolution " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    size_ = {width, height};
    full_screen_ = full_screen;
}

bool Screen::capture(const std::filesystem::path& file) {
    try {
        write_png(file, capture_source_ ? capture_source_() : draw_top_view(world_, size_.width, size_.height));
    } catch (const std::exception& e) {
        world_.log().error(std::string("screen capture failed: ") + e.what());
        return false;
    }
    world_.log().info("screen captured to " + file.string());
    return true;
}

}  // namespace engine
