// Looking along a ray from something that walks, drives or films: the first
// solid thing hit that is not part of the looker's own hierarchy (its body, a
// rider in its seat, a trigger child), triggers ignored. No allocation: it is
// cast every physics step.
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/geometry.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace engine {

class SceneObject;

std::optional<RayHit> nearest_hit_outside(Physics& physics, const Ray& ray, float reach, LayerMask mask,
                                          const SceneObject& self);

// The height of the first ground within `reach` below `from`.
std::optional<float> ground_below(Physics& physics, Vec3 from, float reach, LayerMask mask, const SceneObject& self);

}  // namespace engine
