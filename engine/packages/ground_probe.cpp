/*
 * Walks the hits of a downward ray in the order given and returns the height of the first outside
 * `self`, or nothing without one.
 */
#include "engine/packages/ground_probe.h"

#include "engine/core/scene_object.h"
#include "engine/physics/physics.h"

namespace engine {

std::optional<float> ground_below(Physics& physics, Vec3 from, float reach, LayerMask mask, const SceneObject& self) {
    for (const RayHit& hit : physics.ray_cast_all({from, {0, -1, 0}}, reach, mask, TriggerQuery::ignore))
        if (!hit.object().is_descendant_of(self)) return hit.point.y;
    return std::nullopt;
}

}  // namespace engine
