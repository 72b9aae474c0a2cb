// FrameTimings: what a front-end that draws measured of its frames, for the
// performance readout: the wall time from one shown picture to the next, the
// time each game step took, and what the latest picture drew. Headless
// nothing is measured and nobody creates it.
#pragma once

#include <array>
#include <cstddef>

#include "engine/core/world.h"

namespace engine {

class FrameTimings : public Service {
public:
    explicit FrameTimings(World&) {}

    // The wall time since the picture before.
    void frame_shown(double seconds);
    void step_ran(double seconds);
    void picture_drew(std::size_t draw_calls, std::size_t triangles);

    struct Summary {
        double median_frame = 0, worst_frame = 0;   // seconds, over the last second of frames
        double median_step = 0;                     // seconds, over the steps of the last second
        std::size_t draw_calls = 0, triangles = 0;  // of the latest picture
    };
    // Empty before the first frame is shown.
    bool measured() const { return frames_.count > 0; }
    Summary last_second() const;

private:
    // The latest times, newest last; enough for a second at 240 frames a second.
    struct Recent {
        std::array<double, 240> times{};
        std::size_t next = 0, count = 0;
        void add(double seconds);
        double at(std::size_t back) const { return times[(next + times.size() - 1 - back) % times.size()]; }
    };

    Recent frames_, steps_;
    std::size_t draw_calls_ = 0, triangles_ = 0;
};

}  // namespace engine
