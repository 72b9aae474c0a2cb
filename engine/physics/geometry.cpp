/*
 * Grows, tests and clips rays against axis-aligned bounds. Default bounds hold inverted
 * infinities, which makes them a neutral start for add. Touching counts as inside for points,
 * boxes and rays alike. ray_enters_bounds only reshapes the result of ray_span, which does the
 * clipping.
 */
#include "engine/physics/geometry.h"

#include <algorithm>

namespace engine {

// The first point added to default bounds becomes both corners, as a finite number beats either
// infinity.
void Bounds::add(Vec3 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
}

void Bounds::add(const Bounds& b) {
    // Without this test the inverted infinities of empty bounds would be added as points and
    // stretch the box without limit.
    if (b.empty()) return;
    add(b.min);
    add(b.max);
}

bool Bounds::contains(Vec3 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
}

bool Bounds::overlaps(const Bounds& b) const {
    return min.x <= b.max.x && max.x >= b.min.x && min.y <= b.max.y && max.y >= b.min.y && min.z <= b.max.z &&
           max.z >= b.min.z;
}

// A negative margin shrinks the box and may empty it: a width of 2 with margin -1.5 leaves min
// above max.
Bounds Bounds::expanded(float margin) const {
    Vec3 m{margin, margin, margin};
    return {min - m, max + m};
}

// When the result is false, enter and leave are not to be used: they may be untouched or only
// partly narrowed.
bool ray_span(const Ray& ray, const Bounds& bounds, float max_distance, float& enter, float& leave) {
    if (bounds.empty()) return false;
    enter = 0;
    leave = max_distance;
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float dir[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {bounds.min.x, bounds.min.y, bounds.min.z};
    const float hi[3] = {bounds.max.x, bounds.max.y, bounds.max.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot be divided by its direction. It either lies
        // outside them and misses, or this axis sets no limit.
        if (dir[i] == 0) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - origin[i]) / dir[i];
        float t2 = (hi[i] - origin[i]) / dir[i];
        // A ray running in the negative direction meets the high face first.
        if (t1 > t2) std::swap(t1, t2);
        // From x = -3 along +x, a box from -1 to 1 gives 2 and 4, so [0, 10] narrows to [2, 4].
        // With max_distance 1, enter 2 passes leave 1 and the ray misses.
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    return true;
}

float ray_enters_bounds(const Ray& ray, const Bounds& bounds, float max_distance) {
    float enter = 0, leave = 0;
    return ray_span(ray, bounds, max_distance, enter, leave) ? enter : -1;
}

}  // namespace engine
