// Screen: the size of the game's screen (or window), the full-screen flag, the
// display's own resolution and capture of a screenshot to a PNG file.
//
// Headless there is nothing drawn to capture, so a capture is a top view of
// the loaded scenes (see render/top_view.h) at the screen's size. A program that
// draws the world (the window) sets a capture source that hands over the
// frame it last showed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/platform/png.h"

#include "engine/core/world.h"

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(Resolution, Resolution) = default;
};

class Screen : public Service {
public:
    explicit Screen(World& world) : world_(world) {}

    int width() const { return size_.width; }
    int height() const { return size_.height; }
    // Width over height.
    float aspect() const;
    bool full_screen() const { return full_screen_; }
    void set_full_screen(bool full_screen) { full_screen_ = full_screen; }
    // Pixels per inch as the platform gives them: 96 where a pixel is a point
    // (a CSS pixel in a browser), 192 on a phone of two pixels per CSS pixel.
    float dpi() const { return dpi_; }
    void set_dpi(float dpi) { dpi_ = dpi; }
    // Touched rather than clicked: the UI sizes its controls for a thumb (canvas.h).
    bool touch_screen() const { return touch_screen_; }
    void set_touch_screen(bool touch) { touch_screen_ = touch; }

    // The display's own resolution, which a full screen takes.
    Resolution current_resolution() const { return display_; }
    void set_display_resolution(Resolution display) { display_ = display; }

    // Sizes of zero or less are refused with a log line.
    void set_resolution(int width, int height, bool full_screen);

    // Writes a PNG of the screen's size to a new file, created exclusively:
    // an existing file or link of the name (a dangling one too) is never
    // written through. False (and a log line) when the name is taken or the
    // write fails.
    bool capture(const std::filesystem::path& file);
    // The same to the first name `next_name` gives that is free, the picture
    // drawn once; the name written, or empty after a log line.
    std::filesystem::path capture_to_free_name(const std::function<std::filesystem::path()>& next_name);
    // What capture writes instead of the top view; an empty one restores it.
    using CaptureSource = std::function<Picture()>;
    void set_capture_source(CaptureSource source) { capture_source_ = std::move(source); }

private:
    enum class Written { written, name_taken, failed };
    std::optional<std::vector<std::uint8_t>> picture_png();  // null after a log line
    Written write_capture(const std::filesystem::path& file, const std::vector<std::uint8_t>& png);

    World& world_;
    Resolution size_{1920, 1080};
    Resolution display_{1920, 1080};
    bool full_screen_ = false;
    float dpi_ = 96;
    bool touch_screen_ = false;
    CaptureSource capture_source_;
};

}  // namespace engine
