#include "app/render/world_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "app/render/shader_source.h"
#include "app/render/world_shaders.h"

namespace quarnel::render {

namespace {

using engine::Vec3;

// A sunny afternoon: the sun high behind the left shoulder of a camera that
// looks along +z, so that the tops, one side and the front of a box differ.
const Vec3 towards_light = Vec3{-0.45f, 0.8f, -0.4f}.normalized();
constexpr Vec3 sun_colour{0.78f, 0.74f, 0.66f};
constexpr Vec3 sky_ambient{0.5f, 0.56f, 0.66f};
constexpr Vec3 ground_ambient{0.34f, 0.31f, 0.27f};
// Shared by the surfaces' haze and the sky, and used as the clear colour when there is no camera,
// so a change here keeps the three in step.
constexpr Vec3 fog_colour{0.76f, 0.85f, 0.94f};
// The fog is thick by this share of the far clip, so nothing pops at it.
constexpr float fog_end_share = 0.85f;
// Limits the fog's end in units: a far clip of 500 gives 425, while 1000 would give 850 and is
// held to 700.
constexpr float longest_fog = 700;

// Locations 0 and 1 hold the mesh's position and normal. The placement is a matrix and fills 2 to
// 5, one column each, which leaves 6 for the colour. The vertex shaders have to use the same
// numbers.
constexpr GLuint placement_attribute = 2, colour_attribute = 6;

GlProgram program(const char* vertex, const char* fragment) {
    return GlProgram(shader_source(vertex).c_str(), shader_source(fragment).c_str());
}

// Builds one variant of the surface shader, picked by the MATERIAL macro. The number is also the
// place in surfaces_ that draw_surfaces() looks up by the material's value, so the two must agree.
std::unique_ptr<GlProgram> surface_program(std::size_t material) {
    const std::string defines = "#define MATERIAL " + std::to_string(material) + "\n" + surface_common;
    return std::make_unique<GlProgram>(shader_source(surface_vertex_shader, defines).c_str(),
                                       shader_source(surface_fragment_shader, defines).c_str());
}

// Random values a texel, which the texture's filter blends into smooth noise;
// it repeats, so a pattern may read it anywhere.
GLuint noise_texture() {
    constexpr int size = 64;
    // A fixed seed and a generator whose sequence the standard defines give the same noise on each
    // run.
    std::minstd_rand random(20260101);
    std::vector<std::uint8_t> values(size * size);
    // Drops the seven lowest bits and keeps the next eight.
    for (std::uint8_t& v : values) v = static_cast<std::uint8_t>(random() >> 7);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, values.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    return texture;
}

// The light's clip space to the shadow map's texture space, the depth pulled
// a little towards the light. Most of what keeps a surface from shading
// itself is the casters' slope-scaled offset and the receivers' step along
// their normal (see the surface shader), so this stays small: a larger one
// lifts the shadows off the feet that cast them.
Mat4 to_shadow_texture(const Mat4& light_view_projection) {
    constexpr float depth_bias = 0.0002f;
    Mat4 bias = Mat4::scaling({0.5f, 0.5f, 0.5f});
    bias.at(0, 3) = 0.5f;
    bias.at(1, 3) = 0.5f;
    bias.at(2, 3) = 0.5f - depth_bias;
    return bias * light_view_projection;
}

// Both set() helpers write to the program currently in use, so p.use() must come first; p itself
// only supplies the uniform's location.
void set(const GlProgram& p, const char* name, Vec3 v) { glUniform3f(p.uniform(name), v.x, v.y, v.z); }
void set(const GlProgram& p, const char* name, const Mat4& m) {
    glUniformMatrix4fv(p.uniform(name), 1, GL_FALSE, m.m.data());
}

// A rasteriser on the CPU: multisampling there costs more than twice the
// frame (bench_render_frame), so it draws with one sample and smooths the
// edges after.
bool software_rasteriser() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string renderer = name ? name : "";
    for (const char* software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (renderer.find(software) != std::string::npos) return true;
    return false;
}

// The main camera; while none is enabled, the first enabled camera (the
// pause screen switches the main one off for a camera of its own in its place).
const engine::Camera* drawing_camera(const engine::World& world) {
    if (const engine::Camera* main = engine::Camera::main(world)) return main;
    const auto& enabled = engine::Camera::all(world);
    // Null here makes draw_view() clear the picture and stop.
    return enabled.empty() ? nullptr : enabled.front();
}

}  // namespace

// World to clip space, the view applied first. It reaches to the camera's full far clip, while the
// volume used for gathering in draw_view() ends where the fog does.
Mat4 camera_matrix(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    return Mat4::perspective(camera.field_of_view, camera.aspect(), camera.near_clip, camera.far_clip) *
           view_matrix(t.position(), t.rotation());
}

WorldRenderer::WorldRenderer()
    : depth_(program(depth_vertex_shader, depth_fragment_shader)),
      sky_(program(sky_vertex_shader, sky_fragment_shader)) {
    for (std::size_t m = 0; m < material_count; ++m) surfaces_[m] = surface_program(m);
    // Every mesh in one vertex and one index buffer, its indices counting
    // from the start of the whole (ES 3.0 has no base vertex).
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
    for (Mesh mesh : all_meshes) {
        const IndexedMesh one = indexed(shape_mesh(mesh));
        meshes_[static_cast<std::size_t>(mesh)] = {static_cast<GLint>(indices.size()),
                                                   static_cast<GLsizei>(one.indices.size())};
        for (std::uint16_t i : one.indices) indices.push_back(static_cast<std::uint16_t>(vertices.size() + i));
        vertices.insert(vertices.end(), one.vertices.begin(), one.vertices.end());
    }
    if (vertices.size() > 0xFFFF) throw std::logic_error("the meshes need wider indices");
    glGenBuffers(1, &mesh_buffer_);
    glGenBuffers(1, &index_buffer_);
    glGenBuffers(1, &instance_buffer_);
    glGenVertexArrays(1, &surface_array_);
    glGenVertexArrays(1, &sky_array_);
    glBindVertexArray(surface_array_);
    glBindBuffer(GL_ARRAY_BUFFER, mesh_buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    for (GLuint a = placement_attribute; a <= colour_attribute; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);

    noise_texture_ = noise_texture();
    const int size = shadow_settings_.resolution;
    glGenTextures(1, &shadow_texture_);
    glBindTexture(GL_TEXTURE_2D, shadow_texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // One comparison a pixel: a filtered one costs four, which a software
    // rasteriser feels over the whole screen.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadow_framebuffer_);
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadow_texture_, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) throw std::runtime_error("the shadow map cannot be set up");
    set_antialiasing(software_rasteriser() ? 1 : default_samples);
}

WorldRenderer::~WorldRenderer() {
    // The context must still be current here. GL ignores names that are 0.
    glDeleteFramebuffers(1, &shadow_framebuffer_);
    glDeleteTextures(1, &shadow_texture_);
    glDeleteTextures(1, &noise_texture_);
    glDeleteVertexArrays(1, &sky_array_);
    glDeleteVertexArrays(1, &surface_array_);
    glDeleteBuffers(1, &instance_buffer_);
    glDeleteBuffers(1, &index_buffer_);
    glDeleteBuffers(1, &mesh_buffer_);
}

// A scale of 1 makes draw() render straight into the target, without the smaller view and its
// copy.
void WorldRenderer::set_render_scale(float scale) { render_scale_ = std::clamp(scale, lowest_render_scale, 1.0f); }

void WorldRenderer::set_antialiasing(int samples) {
    GLint most = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    samples_ = std::clamp(samples, 1, std::max(1, static_cast<int>(most)));
    if (samples != 1)
        edge_smoothing_.reset();
    else if (!edge_smoothing_)
        edge_smoothing_ = std::make_unique<EdgeSmoothing>();
}

// A multisampled view is resolved into a picture of its own size, which a
// smaller one then stretches over the target.
void WorldRenderer::draw(const engine::World& world, int width, int height) {
    counts_ = {};
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const auto target = static_cast<GLuint>(bound);
    const bool scaled_down = render_scale_ < 1;
    const auto scaled = [&](int size) {
        return scaled_down ? std::max(1, static_cast<int>(std::lround(size * render_scale_))) : size;
    };
    const int view_width = scaled(width), view_height = scaled(height);
    if (scaled_down) scaled_view_.bind(view_width, view_height);
    const GLuint view = scaled_down ? scaled_view_.framebuffer() : target;
    if (samples_ > 1) {
        multisampled_view_.bind(view_width, view_height, samples_);
        draw_view(world, multisampled_view_.framebuffer(), view_width, view_height);
        multisampled_view_.copy_to(view, view_width, view_height);
    } else if (edge_smoothing_) {
        draw_view(world, edge_smoothing_->picture(view_width, view_height), view_width, view_height);
        edge_smoothing_->draw_to(view);
        counts_.calls += 1;
        counts_.triangles += 1;
    } else {
        draw_view(world, view, view_width, view_height);
    }
    if (scaled_down) scaled_view_.copy_to(target, width, height);
}

void WorldRenderer::draw_view(const engine::World& world, GLuint target, int width, int height) {
    const engine::Camera* camera = drawing_camera(world);
    if (!camera) {
        gatherer_.clear();
        glViewport(0, 0, width, height);
        glClearColor(fog_colour.x, fog_colour.y, fog_colour.z, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const Mat4 view_projection = camera_matrix(*camera);
    const engine::Transform& eye = camera->transform();
    // Past the fog's end everything is the haze's colour: nothing there is drawn.
    const float fog_end = std::min(camera->far_clip * fog_end_share, longest_fog);
    const ViewVolume volume{
        Mat4::perspective(camera->field_of_view, camera->aspect(), camera->near_clip, fog_end) *
            view_matrix(eye.position(), eye.rotation()),
        eye.position(), static_cast<float>(height) / (2 * std::tan(camera->field_of_view * 0.5f * engine::deg_to_rad))};
    const ShadowView shadow = fit_shadow(eye.position(), eye.forward(), towards_light, shadow_settings_);
    gatherer_.gather(world, volume, shadow.view_projection);
    gatherer_.sort_view(eye.position());
    upload();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Only outsides are drawn: half the fill, and a camera inside a shape sees
    // through it rather than its inner walls.
    glEnable(GL_CULL_FACE);
    draw_shadow_map(shadow);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glViewport(0, 0, width, height);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw_surfaces(*camera, view_projection, shadow, fog_end, volume.pixels_per_metre);
    draw_sky(*camera);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

void WorldRenderer::upload() {
    // The view's and the shadow's instances share one buffer, so both packs go into the same
    // vector, and the run lists say which part each pass draws.
    upload_.clear();
    view_runs_.clear();
    shadow_runs_.clear();
    gatherer_.view().pack(upload_, view_runs_);
    gatherer_.shadow().pack(upload_, shadow_runs_);
    // The browser's WebGL 2 takes a length of 0 for "the rest of the heap",
    // which overflows the buffer.
    if (upload_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    // A fresh store each frame lets the driver keep the last one for the
    // frame still being drawn; it grows, never shrinks.
    instance_capacity_ = std::max(instance_capacity_, upload_.size());
    // Allocates the largest size seen so far and then sends only what is used: after a frame of
    // 800 instances, one of 500 still gets room for 800.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instance_capacity_ * sizeof(Instance)), nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload_.size() * sizeof(Instance)), upload_.data());
}

template <class UseMaterial>
void WorldRenderer::draw_runs(const std::vector<BatchRun>& runs, UseMaterial&& use_material) {
    glBindVertexArray(surface_array_);
    glBindBuffer(GL_ARRAY_BUFFER, instance_buffer_);
    std::optional<engine::RenderMaterial> in_use;
    for (const BatchRun& run : runs) {
        if (run.key.material != in_use) use_material(run.key.material);
        in_use = run.key.material;
        const std::size_t base = run.first * sizeof(Instance);
        for (GLuint c = 0; c < 4; ++c)
            glVertexAttribPointer(
                placement_attribute + c, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                reinterpret_cast<const void*>(base + offsetof(Instance, placement) + c * 4 * sizeof(float)));
        glVertexAttribPointer(colour_attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, colour)));
        const MeshRange& mesh = meshes_[static_cast<std::size_t>(run.key.mesh)];
        counts_.calls += 1;
        counts_.triangles += static_cast<std::size_t>(mesh.count) / 3 * run.count;
        glDrawElementsInstanced(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT,
                                reinterpret_cast<const void*>(mesh.first * sizeof(std::uint16_t)),
                                static_cast<GLsizei>(run.count));
    }
}

void WorldRenderer::draw_shadow_map(const ShadowView& shadow) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadow_framebuffer_);
    const int size = shadow_settings_.resolution;
    glViewport(0, 0, size, size);
    // Must come before the scissor test is enabled, because a clear obeys it and the border texels
    // would then keep old depths.
    glClear(GL_DEPTH_BUFFER_BIT);
    // The edge texels stay clear: every point beyond the map reads them.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, size - 2, size - 2);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more on steep slopes, and works along with the
    // bias in to_shadow_texture() against surfaces shading themselves.
    glPolygonOffset(1.5f, 3.0f);
    depth_.use();
    set(depth_, "light_view_projection", shadow.view_projection);
    // One depth program serves every material, so there is nothing to switch.
    draw_runs(shadow_runs_, [](engine::RenderMaterial) {});
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void WorldRenderer::draw_surfaces(const engine::Camera& camera, const Mat4& view_projection, const ShadowView& shadow,
                                  float fog_end, float pixels_per_metre) {
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, noise_texture_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadow_texture_);
    const engine::Transform& eye = camera.transform();
    const Mat4 shadow_texture = to_shadow_texture(shadow.view_projection);
    // A texel and a half of the map: a receiver reads the map that far out along its normal.
    const float normal_offset = 3 * shadow_settings_.radius / static_cast<float>(shadow_settings_.resolution);
    draw_runs(view_runs_, [&](engine::RenderMaterial material) {
        const GlProgram& p = *surfaces_[static_cast<std::size_t>(material)];
        p.use();
        set(p, "view_projection", view_projection);
        set(p, "shadow_texture_matrix", shadow_texture);
        glUniform1f(p.uniform("shadow_normal_offset"), normal_offset);
        set(p, "towards_light", towards_light);
        set(p, "sun_colour", sun_colour);
        set(p, "sky_ambient", sky_ambient);
        set(p, "ground_ambient", ground_ambient);
        set(p, "fog_colour", fog_colour);
        set(p, "camera_position", eye.position());
        set(p, "camera_forward", eye.forward());
        glUniform1f(p.uniform("pixels_per_metre"), pixels_per_metre);
        glUniform2f(p.uniform("fog_range"), fog_end * 0.3f, fog_end);
        glUniform1f(p.uniform("time"), camera.world().time().time());
        glUniform1i(p.uniform("shadow_map"), 0);
        glUniform1i(p.uniform("noise_map"), 1);
    });
}

void WorldRenderer::draw_sky(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    const float tan_half_height = std::tan(camera.field_of_view * 0.5f * engine::deg_to_rad);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    sky_.use();
    set(sky_, "view_forward", t.forward());
    set(sky_, "view_right", t.right() * (tan_half_height * camera.aspect()));
    set(sky_, "view_up", t.up() * tan_half_height);
    set(sky_, "towards_light", towards_light);
    set(sky_, "fog_colour", fog_colour);
    glBindVertexArray(sky_array_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    counts_.calls += 1;
    counts_.triangles += 1;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace quarnel::render
