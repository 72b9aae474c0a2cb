// Column-major 4x4 matrices as OpenGL takes them, built from the engine's
// left-handed conventions (+x right, +y up, +z forward).
#pragma once

#include <array>

#include "engine/core/math.h"

namespace quarnel::render {

struct Mat4 {
    std::array<float, 16> m{};  // m[column * 4 + row]

    static Mat4 identity();
    static Mat4 translation(engine::Vec3 t);
    static Mat4 scaling(engine::Vec3 s);
    static Mat4 rotation(engine::Quat q);
    // Scale, then rotation, then translation, built at once.
    static Mat4 affine(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
    // Camera space (+z in front) to clip space; depth maps near..far to -1..1.
    static Mat4 perspective(float vertical_fov_degrees, float aspect, float near_clip, float far_clip);
    // A box of camera space (+z in front) to clip space, for a light's view.
    static Mat4 orthographic_box(float half_width, float half_height, float near_clip, float far_clip);
    // Pixels from the lower-left corner to clip space.
    static Mat4 orthographic(float width, float height);

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
    // The point after the perspective divide.
    engine::Vec3 project(engine::Vec3 point) const;
    engine::Vec3 column(int c) const { return {at(0, c), at(1, c), at(2, c)}; }

    friend Mat4 operator*(const Mat4& a, const Mat4& b);
};

// World to camera space for a viewer at `position` turned by `rotation`.
Mat4 view_matrix(engine::Vec3 position, engine::Quat rotation);

}  // namespace quarnel::render
