// Runs the game at a fixed step, the frame time of a headless play, so that a
// session recorded in the window replays bit for bit, and holds the window to
// one frame a step when vsync does not (a display that ignores it, a virtual
// one). A slow frame is made up with more steps in the next frame, never with
// a longer step; beyond most_steps_per_frame the lag (a dragged window, a
// slow disk) is dropped, so the game does not spiral trying to catch up.
#pragma once

#include <chrono>
#include <optional>

namespace quarnel::frontend {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr int most_steps_per_frame = 5;

    explicit FramePacer(double step_seconds) : step_(step_seconds) {}
    double step_seconds() const { return step_.count(); }

    // The steps this frame runs: one, and more for steps that fell due while
    // the last frame ran long, up to `most`.
    int begin_frame(int most = most_steps_per_frame) { return steps_due(Clock::now(), most); }
    int steps_due(Clock::time_point now, int most = most_steps_per_frame);
    // Sleeps until the next step is due.
    void end_frame() const;

private:
    std::chrono::duration<double> step_;
    std::optional<Clock::time_point> next_due_;
};

}  // namespace quarnel::frontend
