// Collider shapes placed in the world, and the tests between them. A sphere is
// a capsule whose segment is a point; every shape is convex.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/geometry.h"

namespace engine {

struct WorldShape {
    enum Kind { box, capsule } kind = box;
    // Box: centre, orientation and half extents.
    Vec3 center;
    Quat rotation;
    Vec3 half_extents;
    // Capsule: the segment from a to b, swept by radius.
    Vec3 a, b;
    float radius = 0;

    static WorldShape make_box(Vec3 center, Quat rotation, Vec3 half_extents);
    friend bool operator==(const WorldShape&, const WorldShape&) = default;
    static WorldShape make_capsule(Vec3 a, Vec3 b, float radius);
    Bounds bounds() const;
};

struct ShapeRayHit {
    float distance = 0;
    Vec3 normal;
};

// The first point where `ray` enters the shape within max_distance. A ray that
// starts inside the shape or on its surface does not hit it.
std::optional<ShapeRayHit> ray_cast(const WorldShape& shape, const Ray& ray, float max_distance);
// The first point where a sphere of `radius` whose centre moves along `ray`
// touches the shape within max_distance (the distance its centre travelled,
// and the shape's outward normal there). A sphere that already touches the
// shape at the ray's origin does not hit it.
std::optional<ShapeRayHit> sphere_cast(const WorldShape& shape, const Ray& ray, float radius, float max_distance);

struct ShapeContact {
    Vec3 normal;               // unit, from the second shape towards the first: moving the
                               // first by normal * depth separates them
    float depth = 0;           // > 0 while overlapping; < 0 is a gap of that size
    std::vector<Vec3> points;  // filled only when asked for
};

// The overlap of two shapes, or nothing when they are farther apart than
// `tolerance`.
std::optional<ShapeContact> contact(const WorldShape& first, const WorldShape& second, float tolerance,
                                    bool want_points);

}  // namespace engine
