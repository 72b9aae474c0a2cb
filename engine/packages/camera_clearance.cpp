#include "engine/packages/camera_clearance.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/packages/ray_probe.h"
#include "engine/physics/physics.h"

namespace engine::camera_clearance {

namespace {

constexpr float room_reach = 60;  // farther than any floor or roof a view is bound by
constexpr float margin = 0.05f;   // kept between the camera's sphere and what it stops at

}  // namespace

Room room_around(Physics& physics, Vec3 pivot, LayerMask mask, const SceneObject& target) {
    Room room;
    if (auto below = nearest_hit_outside(physics, {pivot, {0, -1, 0}}, room_reach, mask, target))
        room.floor = below->point.y;
    if (auto above = nearest_hit_outside(physics, {pivot, {0, 1, 0}}, room_reach, mask, target))
        room.ceiling = above->point.y;
    return room;
}

float clear_reach(Physics& physics, Vec3 pivot, Vec3 back, float wanted, LayerMask mask, const SceneObject& target) {
    if (mask.bits == 0 || !(wanted > 0)) return wanted;
    auto hit = physics.sphere_cast({pivot, back}, radius, wanted, mask, TriggerQuery::ignore, &target);
    return hit ? std::max(hit->distance - margin, 0.0f) : wanted;
}

}  // namespace engine::camera_clearance
