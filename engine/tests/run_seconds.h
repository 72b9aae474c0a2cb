// Runs a world for a span of game time in fixed frames (the physics step's by default).
#pragma once

#include "engine/core/world.h"

inline void run_seconds(engine::World& world, float seconds, float frame_seconds = 0.02f) {
    world.run_frames(static_cast<int>(seconds / frame_seconds + 0.5f), frame_seconds);
}
