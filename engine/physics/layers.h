// Layers and layer masks. Every object sits on one of 32 layers; ray casts and
// other queries take a mask of the layers they look at.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace engine {

inline constexpr int layer_count = 32;
// Objects on this layer are skipped by ray casts with the default mask.
inline constexpr int ignore_ray_cast_layer = 2;

struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask none() { return {0}; }
    static constexpr LayerMask all() { return {0xFFFFFFFFu}; }
    static constexpr LayerMask of(std::initializer_list<int> layers) {
        LayerMask m;
        for (int layer : layers) m.bits |= bit(layer);
        return m;
    }
    // Out-of-range layers belong to no mask.
    static constexpr std::uint32_t bit(int layer) { return layer >= 0 && layer < layer_count ? 1u << layer : 0u; }
    constexpr bool contains(int layer) const { return (bits & bit(layer)) != 0; }
    constexpr LayerMask without(int layer) const { return {bits & ~bit(layer)}; }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

inline constexpr LayerMask default_ray_mask = LayerMask::all().without(ignore_ray_cast_layer);

}  // namespace engine
