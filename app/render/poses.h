// How the models stand this frame, from what the game shows of them: the
// animator's state, how far and how fast the body moved, where it is seated.
// Pure functions of their inputs, so a pose can be checked without a window.
#pragma once

#include <string_view>

#include "app/render/model.h"

namespace quarnel::render {

struct Motion {
    float speed = 0;      // metres a second over the ground
    float travelled = 0;  // metres along its own forward axis so far (back counts down)
    float time = 0;       // seconds on the game clock
};

struct AnimationState {
    std::string_view name, tag;
    float normalized_time = 0;  // repetitions of the state so far
};

enum class Seat { none, horse, other };

// The player's jointed figure and the pedestrians: walk and run by speed,
// swim, ride, sit, and the gym's exercises and moves by state name.
Pose figure_pose(const AnimationState& state, const Motion& motion, Seat seat);
Pose horse_pose(const AnimationState& state, const Motion& motion);
// Wheels roll with the distance travelled.
Pose vehicle_pose(const Motion& motion, float wheel_radius);
// A gate's arm is up in its "Up" state.
Pose gate_pose(const AnimationState& state);
// Pickups turn where they lie.
Pose turning_pose(const Motion& motion);

// Walking gives way to running above this speed.
inline constexpr float running_speed = 3.5f;

}  // namespace quarnel::render
