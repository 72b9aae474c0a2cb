/*
 * Files instances into one vector per pair of material and mesh, then hands them out as contiguous
 * runs for the instance buffer. Adding picks the vector; sorting, if wanted, must come before
 * packing, which copies the current order.
 */
#include "app/render/draw_list.h"

#include <algorithm>

#include "engine/core/invariant.h"

namespace quarnel::render {

// The batch array is sized from material_count, so a mismatch with the named materials stops the
// build.
static_assert(engine::EnumNames<engine::RenderMaterial>::names.size() == material_count);

void DrawList::clear() {
    for (auto& batch : batches_) batch.clear();
    instances_ = 0;
}

void DrawList::add(Mesh mesh, engine::RenderMaterial material, const Mat4& placement, engine::Color colour) {
    // With 3 meshes, say, material 2 and mesh 1 give slot 7; key_of undoes it as 7 % 3 = 1 and 7 /
    // 3 = 2.
    const std::size_t slot = static_cast<std::size_t>(material) * all_meshes.size() + static_cast<std::size_t>(mesh);
    QUARNEL_INVARIANT(slot < batches_.size());
    batches_[slot].push_back({placement.m, {colour.r, colour.g, colour.b, colour.a}});
    ++instances_;
}

void DrawList::pack(std::vector<Instance>& upload, std::vector<BatchRun>& runs) const {
    for_each_batch([&](BatchKey key, const std::vector<Instance>& instances) {
        // The start is read before the insert, and `upload` is not cleared, so several lists can
        // share it.
        runs.push_back({key, upload.size(), instances.size()});
        upload.insert(upload.end(), instances.begin(), instances.end());
    });
}

void DrawList::sort_near_first(engine::Vec3 eye) {
    auto distance = [&](const Instance& i) {
        // Elements 12 to 14 are the translation; squared distances sort the same without a root.
        const float dx = i.placement[12] - eye.x, dy = i.placement[13] - eye.y, dz = i.placement[14] - eye.z;
        return dx * dx + dy * dy + dz * dz;
    };
    for (auto& batch : batches_)
        if (batch.size() > 1)
            std::sort(batch.begin(), batch.end(),
                      [&](const Instance& a, const Instance& b) { return distance(a) < distance(b); });
}

std::size_t DrawList::batch_count() const {
    std::size_t n = 0;
    for (const auto& batch : batches_) n += !batch.empty();
    return n;
}

std::size_t DrawList::instances_of(engine::RenderMaterial material) const {
    std::size_t n = 0;
    for (std::size_t slot = 0; slot < batches_.size(); ++slot)
        if (key_of(slot).material == material) n += batches_[slot].size();
    return n;
}

BatchKey DrawList::key_of(std::size_t slot) {
    return {static_cast<Mesh>(slot % all_meshes.size()), static_cast<engine::RenderMaterial>(slot / all_meshes.size())};
}

}  // namespace quarnel::render
