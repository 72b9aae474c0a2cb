// DebugLines: lines drawn for developers, world.service<engine::DebugLines>().
// A line lasts for the frame that drew it: lines() gives the lines of the
// current frame, so a test reads them after the step that drew them. Nothing
// the player sees.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
};

class DebugLines : public Service {
public:
    static constexpr Color red{1, 0, 0, 1};

    explicit DebugLines(World& world) : world_(world) {}

    void draw_line(Vec3 from, Vec3 to, Color color);
    // From `origin` to origin + direction: the direction's length is the line's.
    void draw_ray(Vec3 origin, Vec3 direction, Color color) { draw_line(origin, origin + direction, color); }

    const std::vector<DebugLine>& lines() const;

private:
    World& world_;
    std::vector<DebugLine> lines_;
    std::uint64_t frame_ = 0;  // the frame that drew lines_
};

}  // namespace engine
