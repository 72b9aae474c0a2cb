// The view volume of a view-projection matrix as six planes, for culling
// boxes: a camera's perspective or a light's box alike.
#pragma once

#include <array>

#include "app/render/mat4.h"
#include "engine/physics/geometry.h"

namespace quarnel::render {

class Frustum {
public:
    explicit Frustum(const Mat4& view_projection);
    // Whether any part of the box may lie inside; a box that only nears a
    // corner from outside may still count as in.
    bool sees(const engine::Bounds& bounds) const;

private:
    struct Plane {
        engine::Vec3 normal;  // pointing inside
        float offset;
    };
    std::array<Plane, 6> planes_;
};

}  // namespace quarnel::render
