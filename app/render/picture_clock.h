// What a front-end's pictures take, for the performance readout
// (engine/platform/frame_timings.h): the wall time from one shown picture to
// the next, and the draw calls and triangles of the world and the UI.
#pragma once

#include <chrono>
#include <optional>

#include "app/render/ui_renderer.h"
#include "app/render/world_renderer.h"
#include "engine/core/world.h"

namespace quarnel::render {

class PictureClock {
public:
    // After the picture is drawn and shown.
    void shown(engine::World& world, const WorldRenderer& world_renderer, UiRenderer& ui_renderer);

private:
    std::optional<std::chrono::steady_clock::time_point> last_;
};

}  // namespace quarnel::render
