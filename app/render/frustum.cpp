#include "app/render/frustum.h"

#include <cmath>

namespace quarnel::render {

// Each side is a sum or difference of the matrix's last row and one other
// (a point is inside where -w <= x, y, z <= w).
Frustum::Frustum(const Mat4& m) {
    auto row = [&](int r) { return std::array<float, 4>{m.at(r, 0), m.at(r, 1), m.at(r, 2), m.at(r, 3)}; };
    const auto w = row(3);
    int next = 0;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            const auto a = row(axis);
            const engine::Vec3 n{w[0] + sign * a[0], w[1] + sign * a[1], w[2] + sign * a[2]};
            const float length = n.length();
            planes_[next++] = {n * (1 / length), (w[3] + sign * a[3]) / length};
        }
}

bool Frustum::sees(const engine::Bounds& b) const {
    if (b.empty()) return false;
    const engine::Vec3 center = b.center(), half = b.size() * 0.5f;
    for (const Plane& p : planes_) {
        const float reach =
            std::fabs(p.normal.x) * half.x + std::fabs(p.normal.y) * half.y + std::fabs(p.normal.z) * half.z;
        if (dot(p.normal, center) + p.offset + reach < 0) return false;
    }
    return true;
}

}  // namespace quarnel::render
