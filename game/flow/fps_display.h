#pragma once

#include <string>
#include <string_view>

#include "engine/core/behaviour.h"

// An on-screen readout of the smoothed frame time and the frame rate.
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

    // The readout last drawn and the frame time it shows: a steady frame
    // time is formatted once.
    Text shown_text_{};
    std::size_t shown_length_ = 0;
    float shown_frame_time_ = 0;
    bool shown_ = false;

    float smoothedFrameTime = 0;
};
