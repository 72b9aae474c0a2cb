/*
 * Reports frame intervals and drawing totals to the world's FrameTimings service.
 */
#include "app/render/picture_clock.h"

#include "engine/platform/frame_timings.h"

namespace quarnel::render {

void PictureClock::shown(engine::World& world, const WorldRenderer& world_renderer, UiRenderer& ui_renderer) {
    auto& timings = world.service<engine::FrameTimings>();
    const auto now = std::chrono::steady_clock::now();
    // The first call has no earlier picture to measure from, so it reports no interval.
    if (last_) timings.frame_shown(std::chrono::duration<double>(now - *last_).count());
    last_ = now;
    const std::size_t ui_triangles = ui_renderer.painter().triangles();
    const WorldRenderer::DrawCounts& world_counts = world_renderer.draw_counts();
    // A UI with triangles counts as one call: 12 world calls become 13.
    timings.picture_drew(world_counts.calls + (ui_triangles > 0 ? 1 : 0), world_counts.triangles + ui_triangles);
}

}  // namespace quarnel::render
