/*
 * Keeps the game's screen size and turns a picture of the game into a PNG on disk. Both capture
 * methods first encode the whole picture in memory through picture_png, then hand the bytes to
 * write_capture, so a picture that fails to draw creates no file. The outcome of a write comes
 * back as a Written value, which decides whether a search for a free name goes on.
 */
#include "engine/platform/screen.h"

#include "engine/core/safe_file.h"
#include "engine/platform/png.h"
#include "engine/render/top_view.h"

namespace engine {

// The height cannot be zero: size_ starts at 1920 x 1080 and set_resolution, its only writer,
// refuses sizes of zero or less.
float Screen::aspect() const { return static_cast<float>(size_.width) / static_cast<float>(size_.height); }

void Screen::set_resolution(int width, int height, bool full_screen) {
    if (width <= 0 || height <= 0) {
        world_.log().error("screen: refused the resolution " + std::to_string(width) + " x " + std::to_string(height));
        return;
    }
    size_ = {width, height};
    full_screen_ = full_screen;
}

std::optional<std::vector<std::uint8_t>> Screen::picture_png() {
    try {
        return encode_png(capture_source_ ? capture_source_() : draw_top_view(world_, size_.width, size_.height));
    } catch (const std::exception& e) {
        world_.log().error(std::string("screen capture failed: ") + e.what());
        return std::nullopt;
    }
}

Screen::Written Screen::write_capture(const std::filesystem::path& file, const std::vector<std::uint8_t>& png) {
    const NewFile written = write_new_file(file, {reinterpret_cast<const char*>(png.data()), png.size()});
    // A taken name is returned without a log line, because capture_to_free_name answers it by
    // trying the next name; capture logs it itself.
    if (written.name_taken) return Written::name_taken;
    if (!written.error.empty()) {
        world_.log().error("screen capture failed: " + written.error);
        return Written::failed;
    }
    world_.log().info("screen captured to " + file.string());
    return Written::written;
}

bool Screen::capture(const std::filesystem::path& file) {
    const std::optional<std::vector<std::uint8_t>> png = picture_png();
    if (!png) return false;
    const Written written = write_capture(file, *png);
    if (written == Written::name_taken)
        world_.log().error("screen capture failed: " + file.string() + " already exists");
    return written == Written::written;
}

std::filesystem::path Screen::capture_to_free_name(const std::function<std::filesystem::path()>& next_name) {
    constexpr int max_names = 100000;  // a folder holding more is not looked through
    const std::optional<std::vector<std::uint8_t>> png = picture_png();
    if (!png) return {};
    for (int tries = 0; tries < max_names; ++tries) {
        const std::filesystem::path file = next_name();
        const Written written = write_capture(file, *png);
        if (written == Written::written) return file;
        // A failed write ends the search at once; only a taken name leads to another try, with the
        // same encoded bytes.
        if (written == Written::failed) return {};
    }
    world_.log().error("screen capture failed: " + std::to_string(max_names) + " names in a row were taken");
    return {};
}

}  // namespace engine
