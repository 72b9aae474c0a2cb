// The hands behind the steering commands: for one frame, from the pose of
// what the player steers (and of the camera it walks by), the axes a player
// would hold to get to a target. Nothing here moves anything; the runner
// feeds the axes and runs the frame.
#pragma once

#include <string>
#include <vector>

#include "app/script.h"
#include "engine/core/world.h"

namespace quarnel::steering {

struct Kind {
    script::SteerKind kind;
    const char* verb;        // "walking", ...
    float reach;             // the target is reached within this distance
    double timeout_seconds;  // unless the script gives one
};

const Kind& kind_of(script::SteerKind kind);

struct AxisValue {
    std::string axis;
    float value;
};

struct Look {
    const engine::SceneObject* steered = nullptr;  // nothing: `missing` says why
    std::string missing;
    float distance = 0;            // to the target: level, or in space for flight
    std::vector<AxisValue> hands;  // what to hold this frame
};

Look look(engine::World& world, script::SteerKind kind, engine::Vec3 target);

}  // namespace quarnel::steering
