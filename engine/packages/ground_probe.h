// Finding the ground under something that walks or drives: a ray straight
// down that ignores triggers and everything of the prober's own hierarchy
// (its body, a rider in its seat, a trigger child).
#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace engine {

class Physics;
class SceneObject;

// The height of the first ground within `reach` below `from`.
std::optional<float> ground_below(Physics& physics, Vec3 from, float reach, LayerMask mask, const SceneObject& self);

}  // namespace engine
