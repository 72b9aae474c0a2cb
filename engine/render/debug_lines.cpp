/*
 * Stamps its lines with a frame number: the first draw of another frame clears them, and until
 * then lines() returns an empty list.
 */
#include "engine/render/debug_lines.h"

namespace engine {

void DebugLines::draw_line(Vec3 from, Vec3 to, Color color) {
    if (frame_ != world_.time().frame()) {
        lines_.clear();
        frame_ = world_.time().frame();
    }
    lines_.push_back({from, to, color});
}

const std::vector<DebugLine>& DebugLines::lines() const {
    static const std::vector<DebugLine> none;
    return frame_ == world_.time().frame() ? lines_ : none;
}

}  // namespace engine
