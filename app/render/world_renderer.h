// Draws the world from the main camera: the sun's shadow map first, then
// every renderer in the view as instanced batches of lit, patterned
// surfaces, then the sky where nothing covers it, with the distance fog
// fading the far city into the sky's haze. Without a main camera only the
// sky's colour shows. Below a render scale of 1 the view is drawn into a
// smaller picture and stretched over the target, as phones do to keep their
// frame time: a software rasteriser's frame is mostly the pixels it shades.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/render/edge_smoothing.h"
#include "app/render/frame_gatherer.h"
#include "app/render/frame_target.h"
#include "app/render/gl_program.h"
#include "app/render/mat4.h"
#include "app/render/shadow_fit.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"

namespace quarnel::render {

// The camera's view and projection; its aspect is the screen's unless set.
Mat4 camera_matrix(const engine::Camera& camera);
// Where a renderer's unit shape goes in the world.
inline Mat4 model_matrix(const engine::Renderer& renderer) { return placement(renderer); }

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Into the framebuffer bound when it is called.
    void draw(const engine::World& world, int width, int height);
    // What the last frame drew.
    const FrameGatherer& last_frame() const { return gatherer_; }
    struct DrawCounts {
        std::size_t calls = 0, triangles = 0;  // the shadow map's, the view's and the sky's
    };
    const DrawCounts& draw_counts() const { return counts_; }
    // The share of the target's width and height the view is drawn at,
    // clamped to [lowest_render_scale, 1].
    void set_render_scale(float scale);
    float render_scale() const { return render_scale_; }
    static constexpr float lowest_render_scale = 0.25f;
    // How the edges of what the view draws are smoothed: 2 or more samples a
    // pixel (multisampling, at most what the graphics allow), 1 for one and a
    // pass over the picture after (edge_smoothing.h), 0 for neither. A
    // graphics card starts with default_samples; a software rasteriser, where
    // they cost more than the frame again (bench_render_frame), with 1.
    void set_antialiasing(int samples);
    int samples() const { return samples_; }
    bool edge_smoothing() const { return edge_smoothing_ != nullptr; }
    static constexpr int default_samples = 4;

private:
    struct MeshRange {
        GLint first = 0;  // in the index buffer
        GLsizei count = 0;
    };

    // Into `target`, which is width x height.
    void draw_view(const engine::World& world, GLuint target, int width, int height);
    void upload();
    void draw_shadow_map(const ShadowView& shadow);
    void draw_surfaces(const engine::Camera& camera, const Mat4& view_projection, const ShadowView& shadow,
                       float fog_end, float pixels_per_metre);
    void draw_sky(const engine::Camera& camera);
    // Draws the runs; `surface` sets up the program of each new material (the
    // shadow pass keeps one program and passes none).
    template <class UseMaterial>
    void draw_runs(const std::vector<BatchRun>& runs, UseMaterial&& use_material);

    // One surface program a material.
    std::array<std::unique_ptr<GlProgram>, material_count> surfaces_;
    GlProgram depth_, sky_;
    GLuint mesh_buffer_ = 0, index_buffer_ = 0, instance_buffer_ = 0, surface_array_ = 0, sky_array_ = 0;
    GLuint shadow_texture_ = 0, shadow_framebuffer_ = 0, noise_texture_ = 0;
    std::array<MeshRange, all_meshes.size()> meshes_;
    ShadowSettings shadow_settings_;
    FrameGatherer gatherer_;
    std::vector<Instance> upload_;
    std::vector<BatchRun> view_runs_, shadow_runs_;
    std::size_t instance_capacity_ = 0;
    float render_scale_ = 1;
    DrawCounts counts_;
    FrameTarget scaled_view_;
    int samples_ = 1;
    FrameTarget multisampled_view_;
    std::unique_ptr<EdgeSmoothing> edge_smoothing_;
};

}  // namespace quarnel::render
