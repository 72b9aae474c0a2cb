#include "app/frontend/frame_pacer.h"

#include <thread>

namespace quarnel::frontend {

int FramePacer::steps_due(Clock::time_point now, int most) {
    const auto step = std::chrono::duration_cast<Clock::duration>(step_);
    if (!next_due_) next_due_ = now;
    // The frame's own step, even when it woke a little early.
    int steps = 1;
    *next_due_ += step;
    while (*next_due_ <= now && steps < most) {
        ++steps;
        *next_due_ += step;
    }
    if (*next_due_ <= now) next_due_ = now + step;  // more behind than a frame makes up: dropped
    return steps;
}

void FramePacer::end_frame() const {
    if (next_due_) std::this_thread::sleep_until(*next_due_);
}

}  // namespace quarnel::frontend
