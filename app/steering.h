// The hands behind the steering commands: for one frame, from the pose of
// what the player steers (and of the camera it walks by), the axes a player
// would hold to get to a target. Nothing here moves anything; the runner
// feeds the axes and runs the frame.
#pragma once

#include <optional>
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

// Where a player who follows the guide arrow (the active object tagged
// "GuideArrow") heads for: a point some way along where it points, level
// unless flying. Empty, with `missing` saying why, when no arrow shows.
std::optional<engine::Vec3> arrow_way(engine::World& world, script::SteerKind kind, std::string& missing);

}  // namespace quarnel::steering
