// Draws the world from the main camera: every enabled renderer on an active
// object as its shaded shape, lit by one directional light. Without a main
// camera only the sky shows.
#pragma once

#include <array>

#include "app/render/gl_program.h"
#include "app/render/mat4.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

// The camera's view and projection; its aspect is the screen's unless set.
Mat4 camera_matrix(const engine::Camera& camera);
// Where a renderer's unit shape goes in the world.
Mat4 model_matrix(const engine::Renderer& renderer);

class WorldRenderer {
public:
    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    void draw(const engine::World& world, int width, int height);

private:
    struct Mesh {
        GLuint array = 0, buffer = 0;
        GLsizei vertices = 0;
    };

    GlProgram program_;
    std::array<Mesh, 4> meshes_;  // by RenderShape
};

}  // namespace quarnel::render
