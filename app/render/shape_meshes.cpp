#include "app/render/shape_meshes.h"

#include <cmath>
#include <functional>

namespace quarnel::render {

namespace {

using engine::Vec3;

constexpr int rings = 12;     // from pole to pole
constexpr int segments = 24;  // around the vertical axis

void add_quad(std::vector<MeshVertex>& out, const MeshVertex (&corners)[4]) {
    for (int i : {0, 1, 2, 0, 2, 3}) out.push_back(corners[i]);
}

std::vector<MeshVertex> box() {
    std::vector<MeshVertex> out;
    const Vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (Vec3 n : normals) {
        // Two axes across the face, so the four corners go round it.
        Vec3 u = std::abs(n.y) > 0 ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        Vec3 v = cross(n, u);
        Vec3 c = n * 0.5f;
        add_quad(out, {{c - u * 0.5f - v * 0.5f, n}, {c + u * 0.5f - v * 0.5f, n},
                       {c + u * 0.5f + v * 0.5f, n}, {c - u * 0.5f + v * 0.5f, n}});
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
std::vector<MeshVertex> revolve(const std::function<MeshVertex(float latitude, float longitude)>& at) {
    std::vector<MeshVertex> out;
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            auto lat = [](int i) { return -engine::pi / 2 + engine::pi * static_cast<float>(i) / rings; };
            auto lon = [](int i) { return 2 * engine::pi * static_cast<float>(i) / segments; };
            add_quad(out, {at(lat(r), lon(s)), at(lat(r), lon(s + 1)), at(lat(r + 1), lon(s + 1)),
                           at(lat(r + 1), lon(s))});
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

}  // namespace

std::vector<MeshVertex> shape_mesh(engine::RenderShape shape) {
    switch (shape) {
        case engine::RenderShape::box: return box();
        case engine::RenderShape::sphere: return revolve(sphere_point);
        case engine::RenderShape::capsule: return revolve(capsule_point);
        case engine::RenderShape::plane: return plane();
    }
    return box();
}

}  // namespace quarnel::render
