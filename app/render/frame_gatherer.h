// What a frame draws, gathered from the world's enabled renderers (the list
// the engine keeps, never a walk of the world): each one culled against the
// camera's view and the sun's shadow box, posed when it is a moving model,
// and added part by part to the view's and the shadow's draw lists. No GL
// here, so the gathering is tested and measured on its own.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/render/draw_list.h"
#include "app/render/frustum.h"
#include "app/render/model_parts.h"
#include "app/render/poses.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

// Where a renderer's unit shape or model box goes in the world.
Mat4 placement(const engine::Renderer& renderer);

// What the camera sees: its view volume for culling, where it stands, and
// how many pixels tall a metre is one metre in front of it.
struct ViewVolume {
    Mat4 culling;
    engine::Vec3 eye;
    float pixels_per_metre = 1;
};

// Parts smaller than this on the screen are left out; round parts smaller
// than the second are drawn with their coarse cut.
inline constexpr float fewest_pixels = 1.5f, coarse_below_pixels = 40;

struct FrameStats {
    std::size_t listed = 0;  // enabled renderers on active objects
    std::size_t drawn = 0;   // of them, in the camera's view
    std::size_t shadow_casters = 0;
    std::size_t models = 0;  // drawn ones that are models
};

class FrameGatherer;
// One line on what a frame drew, for the log beside a screenshot: "drew 40 of
// 120 renderers (3 models), 95 instances in 12 batches: plain 60, facade 20".
std::string describe(const FrameGatherer& frame);

class FrameGatherer {
public:
    void gather(const engine::World& world, const ViewVolume& view, const Mat4& shadow_view_projection);
    // A frame with nothing to draw from: nothing drawn, nothing to describe.
    void clear();

    void sort_view(engine::Vec3 eye) { view_.sort_near_first(eye); }
    const DrawList& view() const { return view_; }
    const DrawList& shadow() const { return shadow_; }
    const FrameStats& stats() const { return stats_; }

private:
    struct Tracked {
        engine::Vec3 last;
        float travelled = 0, speed = 0;
        std::uint64_t seen = 0;
    };

    // in_view: 0 when not in the view, else pixels a metre at the renderer's distance.
    void add(const engine::Renderer& renderer, const Mat4& place, float in_view, bool in_shadow);
    void add_model(const engine::Renderer& renderer, std::size_t model, const Mat4& place, float in_view,
                   bool in_shadow);
    void add_part(Mesh mesh, engine::RenderMaterial material, const Mat4& place, engine::Color colour, float in_view,
                  bool in_shadow);
    Pose pose_of(const engine::Renderer& renderer, std::size_t model);
    Motion motion_of(const engine::Renderer& renderer);
    void forget_unseen();

    ModelParts parts_;
    DrawList view_, shadow_;
    FrameStats stats_;
    std::unordered_map<const engine::Renderer*, Tracked> tracked_;
    std::vector<Mat4> posed_;
    std::uint64_t frame_ = 0;
    float time_ = 0, frame_seconds_ = 0;
};

}  // namespace quarnel::render
