#include "app/render/shape_meshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace quarnel::render {

namespace {

using engine::Vec3;

// How finely the round meshes are cut: from pole to pole and around the
// vertical axis. Coarse, as a software rasteriser shades every vertex of
// every instance; the smooth normals hide the facets. Far away the coarser
// cut serves.
struct Detail {
    int rings, segments;
};
constexpr Detail near_detail{8, 12}, far_detail{4, 8};

// A quad whose two corners meet (at a pole or an apex) gives one triangle:
// the other has no area but would still be set up for every instance.
void add_quad(std::vector<MeshVertex>& out, const MeshVertex (&corners)[4]) {
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
        const Vec3 p = corners[a].position, q = corners[b].position, r = corners[c].position;
        if (cross(q - p, r - p).length() < 1e-7f) continue;
        out.insert(out.end(), {corners[a], corners[b], corners[c]});
    }
}

std::vector<MeshVertex> box() {
    std::vector<MeshVertex> out;
    const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
        // Two axes across the face, so the four corners go round it.
        Vec3 u = std::abs(n.y) > 0 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = cross(u, n);
        Vec3 c = n * 0.5f;
        add_quad(out, {{c - u * 0.5f - v * 0.5f, n},
                       {c + u * 0.5f - v * 0.5f, n},
                       {c + u * 0.5f + v * 0.5f, n},
                       {c - u * 0.5f + v * 0.5f, n}});
    }
    return out;
}

std::vector<MeshVertex> plane() {
    const Vec3 up = Vec3::up();
    std::vector<MeshVertex> out;
    add_quad(out, {{{-0.5f, 0, -0.5f}, up}, {{0.5f, 0, -0.5f}, up}, {{0.5f, 0, 0.5f}, up}, {{-0.5f, 0, 0.5f}, up}});
    return out;
}

// A surface of revolution about y: `at` gives the vertex at a latitude
// (-pi/2 to pi/2) and a longitude.
std::vector<MeshVertex> revolve(Detail d, const std::function<MeshVertex(float latitude, float longitude)>& at) {
    std::vector<MeshVertex> out;
    for (int r = 0; r < d.rings; ++r)
        for (int s = 0; s < d.segments; ++s) {
            auto lat = [&](int i) { return -engine::pi / 2 + engine::pi * static_cast<float>(i) / d.rings; };
            auto lon = [&](int i) { return 2 * engine::pi * static_cast<float>(i) / d.segments; };
            add_quad(out,
                     {at(lat(r), lon(s)), at(lat(r), lon(s + 1)), at(lat(r + 1), lon(s + 1)), at(lat(r + 1), lon(s))});
        }
    return out;
}

MeshVertex sphere_point(float latitude, float longitude) {
    Vec3 n{std::cos(latitude) * std::cos(longitude), std::sin(latitude), std::cos(latitude) * std::sin(longitude)};
    return {n * 0.5f, n};
}

// Sized for the usual capsule twice as tall as wide: the caps are half
// spheres a quarter of the height tall, the middle a straight cylinder.
MeshVertex capsule_point(float latitude, float longitude) {
    MeshVertex p = sphere_point(latitude, longitude);
    p.position.y = p.position.y / 2 + (latitude > 0 ? 0.25f : latitude < 0 ? -0.25f : 0);
    return p;
}

// A solid of revolution about y from its outline: radius and height of each
// ring from bottom to top, closed by flat caps where the radius is not 0.
std::vector<MeshVertex> lathe(Detail d, const std::vector<std::pair<float, float>>& outline) {
    const int segments = d.segments;
    std::vector<MeshVertex> out;
    auto around = [&](int s) {
        const float a = 2 * engine::pi * static_cast<float>(s) / segments;
        return Vec3{std::cos(a), 0, std::sin(a)};
    };
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const auto [r0, y0] = outline[i];
        const auto [r1, y1] = outline[i + 1];
        // The side's normal leans up where the outline narrows.
        const float rise = r0 - r1, run = y1 - y0, length = std::hypot(rise, run);
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = around(s), b = around(s + 1);
            auto normal = [&](Vec3 d) { return Vec3{d.x * run / length, rise / length, d.z * run / length}; };
            add_quad(out, {{a * r0 + Vec3{0, y0, 0}, normal(a)},
                           {b * r0 + Vec3{0, y0, 0}, normal(b)},
                           {b * r1 + Vec3{0, y1, 0}, normal(b)},
                           {a * r1 + Vec3{0, y1, 0}, normal(a)}});
        }
    }
    auto cap = [&](float r, float y, float facing) {
        if (r <= 0) return;
        for (int s = 0; s < segments; ++s) {
            const Vec3 a = around(s) * r + Vec3{0, y, 0}, b = around(s + 1) * r + Vec3{0, y, 0};
            const Vec3 n{0, facing, 0}, c{0, y, 0};
            if (facing > 0)
                out.insert(out.end(), {{c, n}, {a, n}, {b, n}});
            else
                out.insert(out.end(), {{c, n}, {b, n}, {a, n}});
        }
    };
    cap(outline.front().first, outline.front().second, -1);
    cap(outline.back().first, outline.back().second, 1);
    return out;
}

}  // namespace

IndexedMesh indexed(const std::vector<MeshVertex>& triangles) {
    IndexedMesh out;
    for (const MeshVertex& v : triangles) {
        auto same = [&](const MeshVertex& u) {
            return distance(u.position, v.position) < 1e-5f && distance(u.normal, v.normal) < 1e-5f;
        };
        const auto found = std::find_if(out.vertices.begin(), out.vertices.end(), same);
        out.indices.push_back(static_cast<std::uint16_t>(found - out.vertices.begin()));
        if (found == out.vertices.end()) out.vertices.push_back(v);
    }
    return out;
}

std::vector<MeshVertex> shape_mesh(Mesh mesh) {
    switch (mesh) {
        case Mesh::box:
            return box();
        case Mesh::sphere:
            return revolve(near_detail, sphere_point);
        case Mesh::capsule:
            return revolve(near_detail, capsule_point);
        case Mesh::plane:
            return plane();
        case Mesh::cylinder:
            return lathe(near_detail, {{0.5f, -0.5f}, {0.5f, 0.5f}});
        case Mesh::cone:
            return lathe(near_detail, {{0.5f, -0.5f}, {0.0f, 0.5f}});
        case Mesh::far_sphere:
            return revolve(far_detail, sphere_point);
        case Mesh::far_capsule:
            return revolve(far_detail, capsule_point);
        case Mesh::far_cylinder:
            return lathe(far_detail, {{0.5f, -0.5f}, {0.5f, 0.5f}});
        case Mesh::far_cone:
            return lathe(far_detail, {{0.5f, -0.5f}, {0.0f, 0.5f}});
    }
    return box();
}

}  // namespace quarnel::render
