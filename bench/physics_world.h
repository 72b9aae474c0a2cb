// The world the physics benchmarks share: static 2-unit boxes every 4 units on
// a square, and trigger spheres of radius 0.5 crossing it in all directions at
// walking to driving speeds. Given as plain numbers so that another physics
// library can build the same world.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace physics_bench {

inline constexpr float step_seconds = 0.02f;
inline constexpr float box_spacing = 4;
inline constexpr float box_half = 1;
inline constexpr float mover_radius = 0.5f;
inline constexpr int steps_before_turning = 250;  // movers turn back before they leave the city

struct Mover {
    engine::Vec3 position;
    engine::Vec3 velocity;
};

struct Layout {
    float side = 0;
    std::vector<engine::Vec3> boxes;  // centres
    std::vector<Mover> movers;
};

inline Layout layout(int statics, int moving) {
    Layout out;
    int per_row = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(statics))));
    out.side = per_row * box_spacing;
    for (int i = 0; i < statics; ++i)
        out.boxes.push_back({(i % per_row) * box_spacing, 1, (i / per_row) * box_spacing});
    for (int i = 0; i < moving; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moving);
        float angle = t * 6.2832f * 13;
        out.movers.push_back({{out.side * t, 1, out.side * std::fmod(t * 7.3f, 1.0f)},
                              engine::Vec3{std::cos(angle), 0, std::sin(angle)} * (2 + 10 * t)});
    }
    return out;
}

struct CastRay {
    engine::Vec3 origin;
    engine::Vec3 direction;
};

// Rays that miss: along a gap between two rows of boxes, at a height between
// the movers' tops (1.5) and the boxes' (2), so they pass every cell of their
// row and meet nothing.
inline CastRay miss_ray(const Layout& world, int i) {
    const int rows = static_cast<int>(world.side / box_spacing);
    const float gap = box_spacing / 2;
    return {
        {gap + static_cast<float>(i % 7) * box_spacing, 1.75f, gap + static_cast<float>(i % (rows - 1)) * box_spacing},
        {1, 0, 0}};
}

// Rays that hit: from a gap between boxes, at the movers' height, in a
// direction turning with `i` and dipping a little, so that each meets a box
// or a mover within a few cells, or leaves the city past its edge.
inline CastRay hit_ray(const Layout& world, int i) {
    const int rows = static_cast<int>(world.side / box_spacing);
    const float gap = box_spacing / 2;
    const float angle = static_cast<float>(i) * 0.618f * 6.2832f;
    return {{gap + static_cast<float>(i % (rows - 1)) * box_spacing, 1.25f,
             gap + static_cast<float>((i * 7) % (rows - 1)) * box_spacing},
            {std::cos(angle), -0.02f, std::sin(angle)}};
}

}  // namespace physics_bench
