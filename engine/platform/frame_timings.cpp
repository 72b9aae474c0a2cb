#include "engine/platform/frame_timings.h"

#include <algorithm>

namespace engine {

namespace {

constexpr std::size_t steps_a_second = 50;  // at the fixed 0.02-second step

// The median of the first `count` values of `values`, which it reorders.
double median(std::array<double, 240>& values, std::size_t count) {
    if (count == 0) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(count / 2);
    std::nth_element(values.begin(), middle, values.begin() + static_cast<std::ptrdiff_t>(count));
    return *middle;
}

}  // namespace

void FrameTimings::Recent::add(double seconds) {
    times[next] = seconds;
    next = (next + 1) % times.size();
    count = std::min(count + 1, times.size());
}

void FrameTimings::frame_shown(double seconds) { frames_.add(seconds); }

void FrameTimings::step_ran(double seconds) { steps_.add(seconds); }

void FrameTimings::picture_drew(std::size_t draw_calls, std::size_t triangles) {
    draw_calls_ = draw_calls;
    triangles_ = triangles;
}

FrameTimings::Summary FrameTimings::last_second() const {
    Summary out{0, 0, 0, draw_calls_, triangles_};
    std::array<double, 240> recent{};
    // The newest frames that add up to a second, at least one.
    std::size_t frames = 0;
    double spanned = 0;
    while (frames < frames_.count && (frames == 0 || spanned + frames_.at(frames) <= 1.0)) {
        recent[frames] = frames_.at(frames);
        spanned += recent[frames];
        out.worst_frame = std::max(out.worst_frame, recent[frames]);
        ++frames;
    }
    out.median_frame = median(recent, frames);
    const std::size_t steps = std::min(steps_.count, steps_a_second);
    for (std::size_t i = 0; i < steps; ++i) recent[i] = steps_.at(i);
    out.median_step = median(recent, steps);
    return out;
}

}  // namespace engine
