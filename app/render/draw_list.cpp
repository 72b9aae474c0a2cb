#include "app/render/draw_list.h"

namespace quarnel::render {

static_assert(engine::EnumNames<engine::RenderMaterial>::names.size() == material_count);

void DrawList::clear() {
    for (auto& batch : batches_) batch.clear();
    instances_ = 0;
}

void DrawList::add(Mesh mesh, engine::RenderMaterial material, const Mat4& placement, engine::Color colour) {
    const std::size_t slot = static_cast<std::size_t>(mesh) * material_count + static_cast<std::size_t>(material);
    batches_[slot].push_back({placement.m, {colour.r, colour.g, colour.b, colour.a}});
    ++instances_;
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
    return {static_cast<Mesh>(slot / material_count), static_cast<engine::RenderMaterial>(slot % material_count)};
}

}  // namespace quarnel::render
