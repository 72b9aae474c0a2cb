#include "app/render/world_renderer.h"

#include <algorithm>
#include <cstddef>

#include "app/render/shape_meshes.h"

namespace quarnel::render {

namespace {

using engine::Vec3;

const char* const vertex_shader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
uniform mat4 model;
uniform mat4 view_projection;
out vec3 world_normal;
void main() {
    world_normal = transpose(inverse(mat3(model))) * normal;
    gl_Position = view_projection * model * vec4(position, 1.0);
}
)";

const char* const fragment_shader = R"(#version 330 core
in vec3 world_normal;
uniform vec4 colour;
uniform vec3 towards_light;
out vec4 fragment;
void main() {
    float lit = max(dot(normalize(world_normal), towards_light), 0.0);
    fragment = vec4(colour.rgb * (0.35 + 0.65 * lit), colour.a);
}
)";

constexpr float sky[] = {0.55f, 0.72f, 0.9f};
// From above, a little from the left and behind, so that the tops, one side
// and the front of a box all differ in shade.
const Vec3 towards_light = Vec3{-0.4f, 1.0f, -0.6f}.normalized();
// A flat size would make the normal matrix singular.
constexpr float thinnest = 1e-3f;

constexpr engine::RenderShape shapes[] = {engine::RenderShape::box, engine::RenderShape::sphere,
                                          engine::RenderShape::capsule, engine::RenderShape::plane};

}  // namespace

Mat4 camera_matrix(const engine::Camera& camera) {
    const engine::Transform& t = camera.transform();
    return Mat4::perspective(camera.field_of_view, camera.aspect(), camera.near_clip, camera.far_clip) *
           view_matrix(t.position(), t.rotation());
}

Mat4 model_matrix(const engine::Renderer& renderer) {
    const engine::Transform& t = renderer.transform();
    Vec3 size = renderer.size;
    if (renderer.shape == engine::RenderShape::plane) size.y = 1;
    size = {std::max(size.x, thinnest), std::max(size.y, thinnest), std::max(size.z, thinnest)};
    return Mat4::translation(t.position()) * Mat4::rotation(t.rotation()) * Mat4::scaling(t.lossy_scale()) *
           Mat4::translation(renderer.center) * Mat4::scaling(size);
}

WorldRenderer::WorldRenderer() : program_(vertex_shader, fragment_shader) {
    for (engine::RenderShape shape : shapes) {
        const std::vector<MeshVertex> vertices = shape_mesh(shape);
        Mesh& mesh = meshes_[static_cast<std::size_t>(shape)];
        mesh.vertices = static_cast<GLsizei>(vertices.size());
        glGenVertexArrays(1, &mesh.array);
        glGenBuffers(1, &mesh.buffer);
        glBindVertexArray(mesh.array);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
                     GL_STATIC_DRAW);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
    }
    glBindVertexArray(0);
}

WorldRenderer::~WorldRenderer() {
    for (Mesh& mesh : meshes_) {
        glDeleteBuffers(1, &mesh.buffer);
        glDeleteVertexArrays(1, &mesh.array);
    }
}

void WorldRenderer::draw(const engine::World& world, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(sky[0], sky[1], sky[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return;

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);  // the shapes are seen from inside too, as a camera may sit in one
    glDisable(GL_BLEND);
    program_.use();
    const Mat4 view_projection = camera_matrix(*camera);
    glUniformMatrix4fv(program_.uniform("view_projection"), 1, GL_FALSE, view_projection.m.data());
    glUniform3f(program_.uniform("towards_light"), towards_light.x, towards_light.y, towards_light.z);
    const GLint model = program_.uniform("model");
    const GLint colour = program_.uniform("colour");
    for (const engine::Renderer* renderer : world.find_components<engine::Renderer>()) {
        if (!renderer->active_and_enabled()) continue;
        const Mesh& mesh = meshes_[static_cast<std::size_t>(renderer->shape)];
        glUniformMatrix4fv(model, 1, GL_FALSE, model_matrix(*renderer).m.data());
        glUniform4f(colour, renderer->color.r, renderer->color.g, renderer->color.b, renderer->color.a);
        glBindVertexArray(mesh.array);
        glDrawArrays(GL_TRIANGLES, 0, mesh.vertices);
    }
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace quarnel::render
