#include "engine/packages/ray_probe.h"

#include "engine/core/scene_object.h"

namespace engine {

namespace {

constexpr int most_own_hits = 8;       // a hierarchy of that many shapes in a row along one ray is odd enough
constexpr float past_own_hit = 1e-3f;  // a cast resumes just inside what it hit, which it then does not hit

}  // namespace

std::optional<RayHit> nearest_hit_outside(Physics& physics, const Ray& ray, float reach, LayerMask mask,
                                          const SceneObject& self) {
    const float length = ray.direction.length();
    if (!(length > 0)) return std::nullopt;
    const Vec3 direction = ray.direction / length;
    float travelled = 0;
    for (int hits = 0; hits < most_own_hits && travelled < reach; ++hits) {
        auto hit = physics.ray_cast(ray.origin + direction * travelled, direction, reach - travelled, mask,
                                    TriggerQuery::ignore);
        if (!hit) return std::nullopt;
        if (!hit->object().is_descendant_of(self)) {
            hit->distance += travelled;
            return hit;
        }
        travelled += hit->distance + past_own_hit;
    }
    return std::nullopt;
}

std::optional<float> ground_below(Physics& physics, Vec3 from, float reach, LayerMask mask, const SceneObject& self) {
    if (auto hit = nearest_hit_outside(physics, {from, {0, -1, 0}}, reach, mask, self)) return hit->point.y;
    return std::nullopt;
}

}  // namespace engine
