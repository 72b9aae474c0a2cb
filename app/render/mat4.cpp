/*
 * Builds the matrices that take points from model to world, camera and clip space, and multiplies
 * them. Points are column vectors, so in a * b the right-hand matrix acts first and chains read
 * from right to left. A new Mat4 is all zeros: a builder either starts from identity() or sets
 * each entry it needs.
 */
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

Mat4 Mat4::rotation(engine::Quat q) { return affine({}, q, engine::Vec3::one()); }

// The columns are the images of the axes under the unit quaternion, worked
// out at once rather than by three rotations.
Mat4 Mat4::affine(engine::Vec3 position, engine::Quat q, engine::Vec3 scale) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z, wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Mat4 r;
    // Each column carries its own scale, which makes the scaling act before the turn. For a
    // quarter turn about y, y = w = 0.707, the first column is (0, 0, -1) and the third (1, 0, 0):
    // +x goes to -z and +z to +x.
    r.m = {(1 - 2 * (yy + zz)) * scale.x,
           2 * (xy + wz) * scale.x,
           2 * (xz - wy) * scale.x,
           0,
           2 * (xy - wz) * scale.y,
           (1 - 2 * (xx + zz)) * scale.y,
           2 * (yz + wx) * scale.y,
           0,
           2 * (xz + wy) * scale.z,
           2 * (yz - wx) * scale.z,
           (1 - 2 * (xx + yy)) * scale.z,
           0,
           position.x,
           position.y,
           position.z,
           1};
    return r;
}

Mat4 Mat4::orthographic_box(float half_width, float half_height, float near_clip, float far_clip) {
    Mat4 r = identity();
    r.at(0, 0) = 1 / half_width;
    r.at(1, 1) = 1 / half_height;
    // Depth is linear here: near 1 and far 101 give 0.02 * z - 1.02, which is -1 at 1 and 1 at
    // 101. The two must differ.
    r.at(2, 2) = 2 / (far_clip - near_clip);
    r.at(2, 3) = -(far_clip + near_clip) / (far_clip - near_clip);
    return r;
}

Mat4 Mat4::perspective(float vertical_fov_degrees, float aspect, float near_clip, float far_clip) {
    // The focal length scales height to clip space: 90 degrees give 1, and a narrower angle gives
    // more and so enlarges.
    const float focal = 1.0f / std::tan(vertical_fov_degrees * engine::deg_to_rad / 2);
    Mat4 r;
    r.at(0, 0) = focal / aspect;
    r.at(1, 1) = focal;
    // With near 1 and far 3 these two entries are 2 and -3: z = 1 gives (2 - 3) / 1 = -1 and z = 3
    // gives (6 - 3) / 3 = 1. The near distance must be above zero.
    r.at(2, 2) = (far_clip + near_clip) / (far_clip - near_clip);
    r.at(2, 3) = -2 * far_clip * near_clip / (far_clip - near_clip);
    r.at(3, 2) = 1;  // w is the distance in front
    return r;
}

Mat4 Mat4::orthographic(float width, float height) {
    Mat4 r = identity();
    // With a width of 800, pixel 0 goes to -1, 400 to 0 and 800 to 1; z passes unchanged.
    r.at(0, 0) = 2 / width;
    r.at(1, 1) = 2 / height;
    r.at(0, 3) = -1;
    r.at(1, 3) = -1;
    return r;
}

engine::Vec3 Mat4::project(engine::Vec3 p) const {
    float out[4];
    for (int row = 0; row < 4; ++row) out[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    // The point's w must not be zero, which under a perspective means it may not lie in the
    // camera's own plane.
    return {out[0] / out[3], out[1] / out[3], out[2] / out[3]};
}

// Each column of the product is a sum of a's columns, which the compiler
// turns into four-wide arithmetic.
Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int column = 0; column < 4; ++column)
        for (int k = 0; k < 4; ++k) {
            // Entry k of b's column says how much of a's column k goes into the result.
            const float f = b.m[column * 4 + k];
            for (int row = 0; row < 4; ++row) r.m[column * 4 + row] += a.m[k * 4 + row] * f;
        }
    return r;
}

Mat4 view_matrix(engine::Vec3 position, engine::Quat rotation) {
    // Undoes the viewer's placement in reverse, position first: for an unturned viewer at z = -5
    // the world's origin comes out at z = 5, in front.
    return Mat4::rotation(rotation.inverse()) * Mat4::translation(-position);
}

}  // namespace quarnel::render
