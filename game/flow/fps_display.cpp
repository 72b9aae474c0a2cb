/*
 * Draws a panel of frame figures from one of two sources: the front-end's FrameTimings once they
 * report measurements, otherwise a running average that on_frame() keeps. on_gui() picks the
 * source and has its formatter fill a buffer held by the object. What it draws is a view into that
 * buffer, not a string of its own.
 */
#include "game/flow/fps_display.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/registration.h"
#include "engine/platform/frame_timings.h"
#include "engine/platform/screen.h"
#include "engine/ui/gui.h"

namespace {

// Light on a dark backing: it reads over the sky and over the night alike.
constexpr engine::Color text_colour{1, 0.96f, 0.82f, 1};
constexpr engine::Color backing{0.05f, 0.06f, 0.08f, 0.72f};

// snprintf returns the length the whole text needs, even if it was cut, or a negative number on
// failure. The clamp turns this into the characters really there, without the terminator: with 64
// bytes, 80 becomes 63 and -1 becomes 0.
std::size_t written(int length, std::size_t capacity) {
    return static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(capacity) - 1));
}

}  // namespace

// Each frame closes a tenth of the gap: from 0, steady 20 ms frames give 2 ms, then 3.8 ms, and so
// on towards 20.
void FPSdisplay::on_frame() { smoothedFrameTime += (frame_time() - smoothedFrameTime) * 0.1f; }

std::string_view FPSdisplay::format_readout(Text& out) const {
    const float ms = smoothedFrameTime * 1000.0f;
    const float fps = 1.0f / smoothedFrameTime;  // infinite before the first frame: shown as "inf"
    return {out, written(std::snprintf(out, sizeof out, "%.1f ms (%.0f fps)", ms, fps), sizeof out)};
}

std::string FPSdisplay::readout() const {
    Text text;
    return std::string(format_readout(text));
}

// What a drawing front-end measured: the frames' wall time, the game step's,
// and what the picture drew.
std::string_view FPSdisplay::format_measured(LongText& out, const engine::FrameTimings& timings) {
    const auto s = timings.last_second();
    // A median of 0 gives a rate of 0 instead of a division by zero.
    const double fps = s.median_frame > 0 ? 1 / s.median_frame : 0;
    return {out, written(std::snprintf(out, sizeof out,
                                       "frame %.1f ms median, %.1f ms worst (%.0f fps)\n"
                                       "game step %.2f ms, %zu draw calls, %.1fk triangles",
                                       s.median_frame * 1000, s.worst_frame * 1000, fps, s.median_step * 1000,
                                       s.draw_calls, static_cast<double>(s.triangles) / 1000),
                         sizeof out)};
}

void FPSdisplay::on_gui() {
    const auto& screen = world().service<engine::Screen>();
    const int w = screen.width();
    const int h = screen.height();
    const auto* timings = world().find_service<engine::FrameTimings>();
    const bool measured = timings && timings->measured();
    std::string_view text;
    if (measured) {
        text = format_measured(measured_text_, *timings);
    } else {
        // shown_ forces the first formatting, since both frame times start at 0 and could compare
        // equal with the buffer still empty.
        if (!shown_ || shown_frame_time_ != smoothedFrameTime) {
            shown_length_ = format_readout(shown_text_).size();
            shown_frame_time_ = smoothedFrameTime;
            shown_ = true;
        }
        text = {shown_text_, shown_length_};
    }
    // Sizes follow the font, in whole pixels: a height of 720 gives 21, so the panel is 714 wide,
    // or 96% of a narrower screen, and 71.4 high for two lines.
    const int font = h * 3 / 100;
    const float lines = measured ? 2 : 1;
    const float panel_width = std::min(static_cast<float>(w) * 0.96f, static_cast<float>(font) * 34);
    const float panel_height = static_cast<float>(font) * (1.35f * lines + 0.7f);
    const engine::Rect panel{(static_cast<float>(w) - panel_width) / 2,
                             static_cast<float>(h) - panel_height - static_cast<float>(font) * 0.5f, panel_width,
                             panel_height};
    engine::Gui& gui = engine::gui(world());
    gui.box(panel, backing);
    gui.label(panel, text, {font, text_colour, engine::TextAnchor::middle_center});
}

static const engine::Registration<FPSdisplay> registration("FPSdisplay", [](auto&) {});
