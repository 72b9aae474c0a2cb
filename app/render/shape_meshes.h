// Triangle meshes of the renderer shapes, each filling the unit box around
// the origin (the plane lies flat in it at y = 0), to be scaled to a
// renderer's size.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

struct MeshVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

// Three vertices a triangle.
std::vector<MeshVertex> shape_mesh(engine::RenderShape shape);

}  // namespace quarnel::render
