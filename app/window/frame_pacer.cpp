/*
 * Measures the real time between frame starts, caps it, and sleeps until one frame's share after
 * the latest start; end_frame returns at once if begin_frame has not run.
 */
#include "app/window/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace quarnel::window {

float FramePacer::begin_frame() {
    const Clock::time_point now = Clock::now();
    double seconds = frame_seconds;
    if (frame_start_) seconds = std::chrono::duration<double>(now - *frame_start_).count();
    frame_start_ = now;
    // A stall of 0.5 s is returned as 0.1.
    return static_cast<float>(std::min(seconds, longest_frame_seconds));
}

void FramePacer::end_frame() const {
    if (!frame_start_) return;
    std::this_thread::sleep_until(*frame_start_ + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(frame_seconds)));
}

}  // namespace quarnel::window
