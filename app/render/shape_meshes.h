// Triangle meshes of the shapes the renderer draws, each filling the unit box
// around the origin (the plane lies flat in it at y = 0), to be scaled to a
// renderer's size or a model part's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

struct MeshVertex {
    engine::Vec3 position;
    engine::Vec3 normal;
};

// The renderer's own shapes first, in RenderShape's order, then those only
// model parts use (cylinders and cones stand along y), then coarser cuts of
// the round ones for what is far away.
enum class Mesh { box, sphere, capsule, plane, cylinder, cone, far_sphere, far_capsule, far_cylinder, far_cone };
inline constexpr std::array<Mesh, 10> all_meshes{Mesh::box,          Mesh::sphere,  Mesh::capsule,    Mesh::plane,
                                                 Mesh::cylinder,     Mesh::cone,    Mesh::far_sphere, Mesh::far_capsule,
                                                 Mesh::far_cylinder, Mesh::far_cone};

inline Mesh mesh_of(engine::RenderShape shape) { return static_cast<Mesh>(shape); }
// The coarser cut of a round mesh; the others have none.
inline Mesh far_mesh(Mesh mesh) {
    switch (mesh) {
        case Mesh::sphere:
            return Mesh::far_sphere;
        case Mesh::capsule:
            return Mesh::far_capsule;
        case Mesh::cylinder:
            return Mesh::far_cylinder;
        case Mesh::cone:
            return Mesh::far_cone;
        default:
            return mesh;
    }
}

// Three vertices a triangle, wound so that OpenGL's default front faces are
// the outside ones under the engine's left-handed view.
std::vector<MeshVertex> shape_mesh(Mesh mesh);

// The same triangles with each distinct vertex kept once, so that the driver
// shades it once.
struct IndexedMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;
};
IndexedMesh indexed(const std::vector<MeshVertex>& triangles);

}  // namespace quarnel::render
