// Holds the window to a steady 60 frames a second when vsync does not (a
// display that ignores it, a virtual one), and measures the real time of each
// frame, logic and drawing together, for the world's clock.
#pragma once

#include <chrono>
#include <optional>

namespace quarnel::window {

class FramePacer {
public:
    static constexpr double frame_seconds = 1.0 / 60;
    // A stall (a dragged window, a slow disk) counts as this much at most, so
    // the physics does not try to catch up with it all at once.
    static constexpr double longest_frame_seconds = 0.1;

    // The seconds since the previous frame began (one frame's share for the
    // first), and the start of this one.
    float begin_frame();
    // Sleeps out what is left of this frame's share.
    void end_frame() const;

private:
    using Clock = std::chrono::steady_clock;
    std::optional<Clock::time_point> frame_start_;
};

}  // namespace quarnel::window
