// Rect: an axis-aligned rectangle given by its corner of least x and y and its
// size. UI layout and the pointer use screen pixels with the origin at the
// lower-left corner; the immediate-mode GUI uses the upper-left corner, y down.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect from_corners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // The lower edges belong to the rectangle and the upper ones do not, so
    // rectangles that share an edge never both hold a point.
    bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }

    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace engine
