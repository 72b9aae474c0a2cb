/*
 * Tests boxes and capsules for contact with each other and for hits by rays and moving spheres,
 * keeping no state between calls. The functions at the end choose a routine by shape kind. Most
 * box work is done in the box's own space, where it is centred on zero and aligned to the axes,
 * and the results are turned back to world space. A capsule is treated as the points within its
 * radius of segment a-b, so equal ends make it a sphere. Contact depth is positive for an overlap
 * and negative for a gap within the tolerance. Ray directions must have unit length, as the sphere
 * and capsule formulas leave out the division by it.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

Vec3 abs3(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
Vec3 max3(Vec3 v, float m) { return {std::max(v.x, m), std::max(v.y, m), std::max(v.z, m)}; }
float max_component(Vec3 v) { return std::max(v.x, std::max(v.y, v.z)); }
float component(Vec3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
Vec3 axis_vector(int i) { return i == 0 ? Vec3{1, 0, 0} : (i == 1 ? Vec3{0, 1, 0} : Vec3{0, 0, 1}); }
// Zero counts as positive, so the result is never 0 and a point on a middle plane still gets a
// definite face or corner.
float sign_of(float v) { return v < 0 ? -1.0f : 1.0f; }

std::array<Vec3, 3> box_axes(const WorldShape& box) {
    return {box.rotation * Vec3{1, 0, 0}, box.rotation * Vec3{0, 1, 0}, box.rotation * Vec3{0, 0, 1}};
}

Vec3 to_box_space(const WorldShape& box, Vec3 p) { return box.rotation.inverse() * (p - box.center); }
Vec3 from_box_space(const WorldShape& box, Vec3 p) { return box.center + box.rotation * p; }

// Signed distance from a point in box space to the box surface; negative inside.
float box_distance(Vec3 p, Vec3 half) {
    // Per axis, how far p lies beyond the face. With half (1,1,1), p (2,0,0) gives q (1,-1,-1) and
    // distance 1; p (0.5,0,0) gives (-0.5,-1,-1) and distance -0.5, the way out through the
    // nearest face.
    Vec3 q = abs3(p) - half;
    return max3(q, 0).length() + std::min(max_component(q), 0.0f);
}

// The outward direction of steepest distance growth at p (box space).
Vec3 box_normal(Vec3 p, Vec3 half) {
    Vec3 q = abs3(p) - half;
    Vec3 outside = max3(q, 0);
    // Outside, only the axes beyond a face count, so the normal is square to a face next to it and
    // slants next to an edge or corner.
    if (outside.length_squared() > 0) {
        Vec3 n{outside.x * sign_of(p.x), outside.y * sign_of(p.y), outside.z * sign_of(p.z)};
        return n.normalized();
    }
    // Inside or on the surface, the face with the least way out wins. Ties go to x, then y, which
    // keeps the choice the same from call to call.
    int axis = q.x >= q.y && q.x >= q.z ? 0 : (q.y >= q.z ? 1 : 2);
    return axis_vector(axis) * sign_of(component(p, axis));
}

// The nearest point of the box surface to p (box space).
Vec3 box_surface_point(Vec3 p, Vec3 half) {
    Vec3 q = abs3(p) - half;
    if (max_component(q) > 0)
        return {clamp(p.x, -half.x, half.x), clamp(p.y, -half.y, half.y), clamp(p.z, -half.z, half.z)};
    // Clamping would leave an inner point where it is, so it is moved to its nearest face instead:
    // with half (1,2,1), (0.8,0,0) becomes (1,0,0).
    int axis = q.x >= q.y && q.x >= q.z ? 0 : (q.y >= q.z ? 1 : 2);
    float face = component(half, axis) * sign_of(component(p, axis));
    return {axis == 0 ? face : p.x, axis == 1 ? face : p.y, axis == 2 ? face : p.z};
}

// Parameters of the closest points of segments p1-q1 and p2-q2.
std::pair<float, float> closest_on_segments(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2) {
    // Squared lengths below this count as zero: such a segment is taken as a point, which avoids
    // dividing by a or e when they vanish.
    const float eps = 1e-12f;
    Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    if (a <= eps && e <= eps) return {0, 0};
    if (a <= eps) return {0, clamp01(f / e)};
    float c = dot(d1, r);
    if (e <= eps) return {clamp01(-c / a), 0};
    float b = dot(d1, d2), denom = a * e - b * b;
    // For parallel segments denom vanishes and many pairs are equally close, so s starts at 0 and
    // the steps below find a t to match.
    float s = denom > eps ? clamp01((b * f - c * e) / denom) : 0;
    float t = (b * s + f) / e;
    // Once t is clamped, the old s no longer fits and is solved again for that end. For
    // (0,0,0)-(4,0,0) and (3,1,0)-(5,3,0), s is first 0.5 and t is -0.5; t becomes 0 and s becomes
    // 12/16 = 0.75, the point (3,0,0) right below the second segment's start.
    if (t < 0) {
        t = 0;
        s = clamp01(-c / a);
    } else if (t > 1) {
        t = 1;
        s = clamp01((b - c) / a);
    }
    return {s, t};
}

std::optional<ShapeContact> capsule_capsule(const WorldShape& one, const WorldShape& two, float tolerance,
                                            bool want_points) {
    auto [s, t] = closest_on_segments(one.a, one.b, two.a, two.b);
    Vec3 c1 = one.a + (one.b - one.a) * s;
    Vec3 c2 = two.a + (two.b - two.a) * t;
    Vec3 delta = c1 - c2;
    float d = delta.length();
    float depth = one.radius + two.radius - d;
    if (depth < -tolerance) return std::nullopt;
    ShapeContact out;
    // When the axes meet, delta has no usable direction. The line between the centres stands in,
    // and up when the centres coincide too, so the normal keeps unit length.
    Vec3 apart = (one.a + one.b) * 0.5f - (two.a + two.b) * 0.5f;
    out.normal = d > 1e-6f ? delta / d : (apart.length_squared() > 1e-12f ? apart.normalized() : Vec3::up());
    out.depth = depth;
    // Halfway between the two surfaces along the normal, whether they overlap or leave a gap.
    if (want_points) out.points.push_back(((c1 - out.normal * one.radius) + (c2 + out.normal * two.radius)) * 0.5f);
    return out;
}

// The capsule first, the box second: the normal points from the box to the capsule.
std::optional<ShapeContact> capsule_box(const WorldShape& cap, const WorldShape& box, float tolerance,
                                        bool want_points) {
    Vec3 la = to_box_space(box, cap.a), lb = to_box_space(box, cap.b);
    // Box space is only rotated and shifted, not scaled, so distances here compare directly with
    // the capsule's radius.
    auto distance_at = [&](float t) { return box_distance(la + (lb - la) * t, box.half_extents); };
    // The signed distance to a convex set is convex along a segment.
    float lo = 0, hi = 1;
    if ((lb - la).length_squared() > 1e-12f) {
        // Golden section search: this ratio lets one of the two inner samples serve again in the
        // next round, so each round costs one new distance. Forty rounds shrink the range to about
        // 4e-9 of the segment.
        const float ratio = 0.618034f;
        float x1 = hi - ratio * (hi - lo), x2 = lo + ratio * (hi - lo);
        float f1 = distance_at(x1), f2 = distance_at(x2);
        for (int i = 0; i < 40; ++i) {
            if (f1 <= f2) {
                hi = x2;
                x2 = x1;
                f2 = f1;
                x1 = hi - ratio * (hi - lo);
                f1 = distance_at(x1);
            } else {
                lo = x1;
                x1 = x2;
                f1 = f2;
                x2 = lo + ratio * (hi - lo);
                f2 = distance_at(x2);
            }
        }
    }
    float t = (lo + hi) * 0.5f;
    // The search only closes in on the ends without sampling them. Trying them exactly, with ties
    // won by the end, puts the point on an end when the distance is level along the segment.
    for (float end : {0.0f, 1.0f})
        if (distance_at(end) <= distance_at(t)) t = end;
    Vec3 p = la + (lb - la) * t;
    // The distance is negative once the segment itself enters the box, so depth can exceed the
    // radius: radius 0.5 with p 0.2 inside gives 0.7.
    float depth = cap.radius - box_distance(p, box.half_extents);
    if (depth < -tolerance) return std::nullopt;
    ShapeContact out;
    out.normal = box.rotation * box_normal(p, box.half_extents);
    out.depth = depth;
    if (!want_points) return out;
    // A capsule lying along a face touches at both ends.
    if ((lb - la).length_squared() > 1e-12f) {
        for (Vec3 end : {la, lb})
            if (cap.radius - box_distance(end, box.half_extents) >= -tolerance)
                out.points.push_back(from_box_space(box, box_surface_point(end, box.half_extents)));
    }
    // Two points are kept only if both ends touch. Otherwise the closest point found above
    // replaces them, since a lone end may not be where the capsule is deepest.
    if (out.points.size() < 2) {
        out.points.clear();
        out.points.push_back(from_box_space(box, box_surface_point(p, box.half_extents)));
    }
    return out;
}

std::array<Vec3, 8> box_corners(const WorldShape& box) {
    std::array<Vec3, 8> out;
    for (int i = 0; i < 8; ++i) {
        // The three bits of i choose the signs of x, y and z, so 0 to 7 gives each corner once.
        Vec3 local{(i & 1 ? 1.0f : -1.0f) * box.half_extents.x, (i & 2 ? 1.0f : -1.0f) * box.half_extents.y,
                   (i & 4 ? 1.0f : -1.0f) * box.half_extents.z};
        out[i] = from_box_space(box, local);
    }
    return out;
}

// The corner furthest along a world direction. A direction square to a face gives one corner of
// that face, not its middle.
Vec3 box_support(const WorldShape& box, Vec3 direction) {
    Vec3 d = box.rotation.inverse() * direction;
    return from_box_space(
        box, {sign_of(d.x) * box.half_extents.x, sign_of(d.y) * box.half_extents.y, sign_of(d.z) * box.half_extents.z});
}

// Separating axes; the face axes win ties so that resting boxes keep a face normal.
std::optional<ShapeContact> box_box(const WorldShape& one, const WorldShape& two, float tolerance, bool want_points) {
    auto a = box_axes(one), b = box_axes(two);
    Vec3 between = two.center - one.center;
    float best = INFINITY;
    Vec3 best_axis;
    // Returns false when the axis separates the boxes by more than the tolerance, which ends the
    // whole test. Otherwise it keeps the axis with the smallest overlap, the shortest way to push
    // them apart.
    auto try_axis = [&](Vec3 axis, float bias) {
        float len = axis.length();
        // The cross product of near-parallel edges has no reliable direction. Skipping it loses
        // nothing, as the face axes cover that case.
        if (len < 1e-5f) return true;
        axis = axis / len;
        float ra = 0, rb = 0;
        for (int i = 0; i < 3; ++i) {
            ra += std::fabs(dot(a[i], axis)) * component(one.half_extents, i);
            rb += std::fabs(dot(b[i], axis)) * component(two.half_extents, i);
        }
        // Half widths along the axis less the distance between centres: two boxes of half extent 1
        // with centres 1.5 apart along x overlap there by 0.5.
        float overlap = ra + rb - std::fabs(dot(between, axis));
        if (overlap < -tolerance) return false;
        if (overlap + bias < best) {
            best = overlap + bias;
            // The sign is chosen so that the normal points from the second box to the first.
            best_axis = dot(between, axis) > 0 ? -axis : axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!try_axis(a[i], 0) || !try_axis(b[i], 0)) return std::nullopt;
    // The bias makes an edge axis win only if its overlap is smaller than the best face overlap by
    // more than 1e-4; rounding could otherwise tip the normal of a resting box.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!try_axis(cross(a[i], b[j]), 1e-4f)) return std::nullopt;
    ShapeContact out;
    out.normal = best_axis;
    out.depth = best;
    if (!want_points) return out;
    // Corners of either box that lie inside the other or within the tolerance of it, so a box
    // resting on a larger one gets its four lower corners.
    for (Vec3 c : box_corners(one))
        if (box_distance(to_box_space(two, c), two.half_extents) <= tolerance) out.points.push_back(c);
    for (Vec3 c : box_corners(two))
        if (box_distance(to_box_space(one, c), one.half_extents) <= tolerance) out.points.push_back(c);
    if (out.points.empty())  // edges crossing
        out.points.push_back((box_support(one, -out.normal) + box_support(two, out.normal)) * 0.5f);
    return out;
}

std::optional<ShapeRayHit> ray_box(const WorldShape& box, const Ray& ray, float max_distance) {
    Vec3 o = to_box_space(box, ray.origin);
    Vec3 d = box.rotation.inverse() * ray.direction;
    float enter = -INFINITY, leave = INFINITY;
    int enter_axis = 0;
    for (int i = 0; i < 3; ++i) {
        float oi = component(o, i), di = component(d, i), hi = component(box.half_extents, i);
        // A ray parallel to a pair of faces either stays between them, and so sets no limit on
        // this axis, or misses the box. This also avoids a division by zero.
        if (std::fabs(di) < 1e-12f) {
            if (oi < -hi || oi > hi) return std::nullopt;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        if (t1 > t2) std::swap(t1, t2);
        // The ray is in the box from the last entry to the first exit over the three axes, and the
        // axis entered last gives the face hit. From x = -3 towards +x with half 1, t1 is 2 and t2
        // is 4, so it enters at 2 through the -x face.
        if (t1 > enter) {
            enter = t1;
            enter_axis = i;
        }
        leave = std::min(leave, t2);
    }
    if (enter > leave || enter <= 0 || enter > max_distance) return std::nullopt;  // 0: starts on it
    float face = -sign_of(component(d, enter_axis));
    return ShapeRayHit{enter, box.rotation * (axis_vector(enter_axis) * face)};
}

// The entry of a ray from outside into a sphere.
std::optional<ShapeRayHit> ray_sphere(Vec3 c, float r, const Ray& ray) {
    Vec3 oc = ray.origin - c;
    float b = dot(oc, ray.direction);
    float disc = b * b - (dot(oc, oc) - r * r);
    if (disc < 0) return std::nullopt;
    // The smaller root is the entry; it is negative when the sphere is behind the origin or
    // contains it. With radius 1 and a centre 3 ahead, b is -3 and disc is 1, so t is 2.
    float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return ShapeRayHit{t, (ray.at(t) - c).normalized()};
}

std::optional<ShapeRayHit> ray_capsule(const WorldShape& cap, const Ray& ray, float max_distance) {
    Vec3 ba = cap.b - cap.a;
    float baba = dot(ba, ba);
    float along = baba > 0 ? clamp01(dot(ray.origin - cap.a, ba) / baba) : 0;
    if (distance(ray.origin, cap.a + ba * along) <= cap.radius) return std::nullopt;  // starts inside or on it

    // The first entry into the union of the cylinder and the two end spheres.
    std::optional<ShapeRayHit> best;
    // The origin is outside each part by now, so the nearest entry into one of them is the entry
    // into the whole.
    auto keep = [&](std::optional<ShapeRayHit> h) {
        if (h && h->distance <= max_distance && (!best || h->distance < best->distance)) best = h;
    };
    keep(ray_sphere(cap.a, cap.radius, ray));
    if (baba > 0) {
        keep(ray_sphere(cap.b, cap.radius, ray));
        Vec3 oa = ray.origin - cap.a;
        float bard = dot(ba, ray.direction), baoa = dot(ba, oa);
        float k2 = baba - bard * bard;
        float k1 = baba * dot(oa, ray.direction) - baoa * bard;
        // The quadratic for the endless cylinder around the axis, multiplied through by baba so
        // that ba need not be normalised.
        float k0 = baba * dot(oa, oa) - baoa * baoa - cap.radius * cap.radius * baba;
        float h = k1 * k1 - k2 * k0;
        // k2 is near zero for a ray along the axis, which can enter only through an end sphere.
        if (std::fabs(k2) > 1e-9f && h >= 0) {
            float t = (-k1 - std::sqrt(h)) / k2;
            float y = baoa + t * bard;
            // y runs from 0 at a to baba at b. Hits beyond the ends belong to the spheres, and the
            // flat ends need no test because they lie inside those spheres.
            if (t >= 0 && y > 0 && y < baba)
                keep(ShapeRayHit{t, ((oa + ray.direction * t) - ba * (y / baba)) / cap.radius});
        }
    }
    return best;
}

}  // namespace

WorldShape WorldShape::make_box(Vec3 center, Quat rotation, Vec3 half_extents) {
    WorldShape s;
    s.kind = box;
    s.center = center;
    s.rotation = rotation;
    // The tests take extents as half widths from the centre, so a negative one would turn inside
    // and outside around.
    s.half_extents = abs3(half_extents);
    return s;
}

WorldShape WorldShape::make_capsule(Vec3 a, Vec3 b, float radius) {
    WorldShape s;
    s.kind = capsule;
    s.a = a;
    s.b = b;
    s.center = (a + b) * 0.5f;
    s.radius = std::fabs(radius);
    return s;
}

Bounds WorldShape::bounds() const {
    if (kind == capsule) {
        Bounds out;
        out.add(a);
        out.add(b);
        return out.expanded(radius);
    }
    auto ax = box_axes(*this);
    // Each world axis collects the share of the three turned half extents that points along it:
    // half (2,1,1) turned 90 degrees about y gives (1,1,2).
    Vec3 half = abs3(ax[0]) * half_extents.x + abs3(ax[1]) * half_extents.y + abs3(ax[2]) * half_extents.z;
    return Bounds::around(center, half);
}

std::optional<ShapeRayHit> ray_cast(const WorldShape& shape, const Ray& ray, float max_distance) {
    return shape.kind == WorldShape::box ? ray_box(shape, ray, max_distance) : ray_capsule(shape, ray, max_distance);
}

// A box grown by a sphere is a rounded box: three slabs, each the box grown
// along one axis, and a capsule along each of its twelve edges.
std::optional<ShapeRayHit> sphere_cast(const WorldShape& shape, const Ray& ray, float radius, float max_distance) {
    // A sphere's centre meets a capsule where a ray meets the same capsule thickened by the
    // sphere's radius.
    if (shape.kind == WorldShape::capsule)
        return ray_capsule(WorldShape::make_capsule(shape.a, shape.b, shape.radius + radius), ray, max_distance);
    const Vec3 half = shape.half_extents;
    // The pieces below are tested one by one, so a start inside or touching the rounded box has to
    // be ruled out for the whole shape first.
    if (box_distance(to_box_space(shape, ray.origin), half) <= radius) return std::nullopt;
    std::optional<ShapeRayHit> best;
    auto keep = [&](std::optional<ShapeRayHit> h) {
        if (h && h->distance <= max_distance && (!best || h->distance < best->distance)) best = h;
    };
    // The distance is the centre's travel and the normal is that of the grown shape, so the
    // touched point lies one radius back from the centre along the normal.
    for (int axis = 0; axis < 3; ++axis)
        keep(ray_box(WorldShape::make_box(shape.center, shape.rotation, half + axis_vector(axis) * radius), ray,
                     max_distance));
    for (int axis = 0; axis < 3; ++axis) {
        // The two axes across the edge: for axis 0 they are 1 and 2, and the signs su and sw give
        // its four parallel edges. The capsules' round ends cover the box corners.
        const int u = (axis + 1) % 3, w = (axis + 2) % 3;
        for (float su : {-1.0f, 1.0f})
            for (float sw : {-1.0f, 1.0f}) {
                Vec3 corner = axis_vector(u) * (component(half, u) * su) + axis_vector(w) * (component(half, w) * sw);
                Vec3 along = axis_vector(axis) * component(half, axis);
                keep(ray_capsule(WorldShape::make_capsule(from_box_space(shape, corner - along),
                                                          from_box_space(shape, corner + along), radius),
                                 ray, max_distance));
            }
    }
    return best;
}

// In each combination the normal points from second to first, so moving first along it separates
// the shapes.
std::optional<ShapeContact> contact(const WorldShape& first, const WorldShape& second, float tolerance,
                                    bool want_points) {
    using K = WorldShape::Kind;
    if (first.kind == K::capsule && second.kind == K::capsule)
        return capsule_capsule(first, second, tolerance, want_points);
    if (first.kind == K::box && second.kind == K::box) return box_box(first, second, tolerance, want_points);
    if (first.kind == K::capsule) return capsule_box(first, second, tolerance, want_points);
    // The capsule has to go first, so the arguments are swapped and the normal turned back; depth
    // and points do not depend on the order.
    auto out = capsule_box(second, first, tolerance, want_points);
    if (out) out->normal = -out->normal;
    return out;
}

}  // namespace engine
