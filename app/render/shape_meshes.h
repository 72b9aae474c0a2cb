// Triangle meshes of the shapes the renderer draws, each filling the unit box
// around the origin (the plane lies flat in it at y = 0), to be scaled to a
// renderer's size or a model part's.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

struct MeshVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

// The renderer's own shapes first, in RenderShape's order, then those only
// model parts use; cylinders and cones stand along y.
enum class Mesh { box, sphere, capsule, plane, cylinder, cone };
inline constexpr std::array<Mesh, 6> all_meshes{Mesh::box, Mesh::sphere, Mesh::capsule,
                                                Mesh::plane, Mesh::cylinder, Mesh::cone};

inline Mesh mesh_of(engine::RenderShape shape) { return static_cast<Mesh>(shape); }

// Three vertices a triangle, wound so that OpenGL's default front faces are
// the outside ones under the engine's left-handed view.
std::vector<MeshVertex> shape_mesh(Mesh mesh);

}  // namespace quarnel::render
