// The game tests' walk: the walker stands at the place for one frame, so the
// triggers it enters and leaves see it as they would a player on foot.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

inline void walk_to(engine::World& world, engine::SceneObject& walker, engine::Vec3 place, float frame = 0.02f) {
    walker.transform().set_position(place);
    world.step(frame);
}
