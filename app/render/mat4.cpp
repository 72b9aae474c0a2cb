#include "app/render/mat4.h"

#include <cmath>

namespace quarnel::render {

Mat4 Mat4::identity() {
    Mat4 r;
    for (int i = 0; i < 4; ++i) r.at(i, i) = 1;
    return r;
}

Mat4 Mat4::translation(engine::Vec3 t) {
    Mat4 r = identity();
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::scaling(engine::Vec3 s) {
    Mat4 r = identity();
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::rotation(engine::Quat q) {
    // The columns are the images of the axes.
    const engine::Vec3 axes[3] = {q * engine::Vec3::right(), q * engine::Vec3::up(), q * engine::Vec3::forward()};
    Mat4 r = identity();
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    return r;
}

Mat4 Mat4::affine(engine::Vec3 position, engine::Quat q, engine::Vec3 scale) {
    const engine::Vec3 axes[3] = {q * engine::Vec3{scale.x, 0, 0}, q * engine::Vec3{0, scale.y, 0},
                                  q * engine::Vec3{0, 0, scale.z}};
    Mat4 r;
    for (int c = 0; c < 3; ++c) {
        r.at(0, c) = axes[c].x;
        r.at(1, c) = axes[c].y;
        r.at(2, c) = axes[c].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    r.at(3, 3) = 1;
    return r;
}

Mat4 Mat4::orthographic_box(float half_width, float half_height, float near_clip, float far_clip) {
    Mat4 r = identity();
    r.at(0, 0) = 1 / half_width;
    r.at(1, 1) = 1 / half_height;
    r.at(2, 2) = 2 / (far_clip - near_clip);
    r.at(2, 3) = -(far_clip + near_clip) / (far_clip - near_clip);
    return r;
}

Mat4 Mat4::perspective(float vertical_fov_degrees, float aspect, float near_clip, float far_clip) {
    const float focal = 1.0f / std::tan(vertical_fov_degrees * engine::deg_to_rad / 2);
    Mat4 r;
    r.at(0, 0) = focal / aspect;
    r.at(1, 1) = focal;
    r.at(2, 2) = (far_clip + near_clip) / (far_clip - near_clip);
    r.at(2, 3) = -2 * far_clip * near_clip / (far_clip - near_clip);
    r.at(3, 2) = 1;  // w is the distance in front
    return r;
}

Mat4 Mat4::orthographic(float width, float height) {
    Mat4 r = identity();
    r.at(0, 0) = 2 / width;
    r.at(1, 1) = 2 / height;
    r.at(0, 3) = -1;
    r.at(1, 3) = -1;
    return r;
}

engine::Vec3 Mat4::project(engine::Vec3 p) const {
    float out[4];
    for (int row = 0; row < 4; ++row) out[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

Mat4 view_matrix(engine::Vec3 position, engine::Quat rotation) {
    return Mat4::rotation(rotation.inverse()) * Mat4::translation(-position);
}

}  // namespace quarnel::render
