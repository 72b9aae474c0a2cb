// Rays and axis-aligned bounds in world space.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length, or zero for a ray that meets nothing
    Vec3 at(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box given by its corners; an empty box has min > max.
struct Bounds {
    Vec3 min{INFINITY, INFINITY, INFINITY};
    Vec3 max{-INFINITY, -INFINITY, -INFINITY};

    static Bounds around(Vec3 center, Vec3 half_size) { return {center - half_size, center + half_size}; }
    bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void add(Vec3 p);
    void add(const Bounds& b);
    bool contains(Vec3 p) const;
    bool overlaps(const Bounds& b) const;
    Bounds expanded(float margin) const;
};

// The entry distance of `ray` into `bounds` within [0, max_distance], or a
// negative value when it misses; a ray that starts inside enters at 0.
float ray_enters_bounds(const Ray& ray, const Bounds& bounds, float max_distance);
// The part [enter, leave] of the ray within [0, max_distance] that lies in
// `bounds`; false when there is none.
bool ray_span(const Ray& ray, const Bounds& bounds, float max_distance, float& enter, float& leave);

}  // namespace engine
