#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

namespace engine {
class FrameTimings;
}

// An on-screen readout, light text on a dark backing at the foot of the
// screen: where the front-end measures its frames (engine::FrameTimings), the
// median and worst wall time of the last second's frames, the game step's
// time, the draw calls and triangles of the picture; headless, the smoothed
// frame time and the frame rate.
class FPSdisplay : public engine::Behaviour {
public:
    void on_frame() override;
    void on_gui() override;

    // "20.0 ms (50 fps)".
    std::string readout() const;

private:
    using Text = char[64];
    // The readout, written into `out`: a frame's label allocates nothing.
    std::string_view format_readout(Text& out) const;
    using LongText = char[160];
    static std::string_view format_measured(LongText& out, const engine::FrameTimings& timings);

    // The readout last drawn and the frame time it shows: a steady frame
    // time is formatted once.
    Text shown_text_{};
    std::size_t shown_length_ = 0;
    float shown_frame_time_ = 0;
    bool shown_ = false;
    LongText measured_text_{};

    float smoothedFrameTime = 0;
};
