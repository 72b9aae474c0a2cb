/*
 * Smooths the frame time every frame and draws it as a centred label, formatting the text again
 * only when the smoothed value has changed.
 */
#include "game/flow/fps_display.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/registration.h"
#include "engine/platform/screen.h"
#include "engine/ui/gui.h"

// Moves a tenth of the way to the new time. From 0, steady 20 ms frames give 2 ms, then 3.8 ms, so
// the first readouts show too high a rate.
void FPSdisplay::on_frame() { smoothedFrameTime += (frame_time() - smoothedFrameTime) * 0.1f; }

std::string_view FPSdisplay::format_readout(Text& out) const {
    const float ms = smoothedFrameTime * 1000.0f;
    const float fps = 1.0f / smoothedFrameTime;  // infinite before the first frame: shown as "inf"
    const int length = std::snprintf(out, sizeof out, "%.1f ms (%.0f fps)", ms, fps);
    // snprintf returns the length it wanted, or a negative number on error; the clamp to 0..63
    // keeps the view inside the buffer.
    return {out, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(sizeof out) - 1))};
}

std::string FPSdisplay::readout() const {
    Text text;
    return std::string(format_readout(text));
}

void FPSdisplay::on_gui() {
    const auto& screen = world().service<engine::Screen>();
    const int w = screen.width();
    const int h = screen.height();
    const engine::GuiStyle style{h * 5 / 100, engine::Color{0, 0, 0.5f, 1}, engine::TextAnchor::lower_center};
    // shown_ forces the first formatting, since both times start at 0 and would compare equal.
    if (!shown_ || shown_frame_time_ != smoothedFrameTime) {
        shown_length_ = format_readout(shown_text_).size();
        shown_frame_time_ = smoothedFrameTime;
        shown_ = true;
    }
    engine::gui(world()).label({0, 0, static_cast<float>(w), static_cast<float>(h)},
                               std::string_view(shown_text_, shown_length_), style);
}

static const engine::Registration<FPSdisplay> registration("FPSdisplay", [](auto&) {});
