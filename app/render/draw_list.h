// What one pass draws, sorted into batches of one mesh and one material,
// each batch one instanced draw call. The lists keep their memory from frame
// to frame, so filling them allocates nothing once the scene has been seen.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "app/render/mat4.h"
#include "app/render/shape_meshes.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

// One instance as the vertex shader reads it: the placement's columns, then
// the colour.
struct Instance {
    std::array<float, 16> placement;
    std::array<float, 4> colour;
};

inline constexpr std::size_t material_count = 11;

struct BatchKey {
    Mesh mesh;
    engine::RenderMaterial material;
};

// A batch as it lies in the instance buffer: one draw call.
struct BatchRun {
    BatchKey key;
    std::size_t first, count;
};

class DrawList {
public:
    void clear();
    void add(Mesh mesh, engine::RenderMaterial material, const Mat4& placement, engine::Color colour);

    // The batches that hold something, in a fixed order of material, then
    // mesh (boxes before planes, so the ground is drawn after what hides it).
    template <class F>
    void for_each_batch(F&& visit) const {
        for (std::size_t slot = 0; slot < batches_.size(); ++slot)
            if (!batches_[slot].empty()) visit(key_of(slot), batches_[slot]);
    }
    // Orders each batch nearest first, so that the depth test spares the
    // shading of what the near instances hide.
    void sort_near_first(engine::Vec3 eye);
    // Appends every batch's instances to `upload` and a run for each.
    void pack(std::vector<Instance>& upload, std::vector<BatchRun>& runs) const;
    std::size_t batch_count() const;
    std::size_t instance_count() const { return instances_; }
    std::size_t instances_of(engine::RenderMaterial material) const;

private:
    static BatchKey key_of(std::size_t slot);

    std::array<std::vector<Instance>, all_meshes.size() * material_count> batches_;
    std::size_t instances_ = 0;
};

}  // namespace quarnel::render
