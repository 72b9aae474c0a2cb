// A built-in model: parts made of the renderer's meshes, laid out in metres
// inside a nominal box around the origin (`extent`), which the renderer's own
// box stretches to fit. Parts may hang on joints, which a pose turns: wheels,
// a figure's limbs, a horse's legs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "app/render/shape_meshes.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace quarnel::render {

// Every joint any model has; a model's skeleton says where its own ones are.
enum class Joint : std::uint8_t {
    none,
    wheel,  // turns about x at the part's own centre, by the pose's wheel angle
    spin,   // turns about y at the model's centre, by the pose's spin angle
    hips,
    torso,
    head,
    shoulder_left,
    elbow_left,
    shoulder_right,
    elbow_right,
    hip_left,
    knee_left,
    hip_right,
    knee_right,
    neck,
    leg_front_left,
    leg_front_right,
    leg_back_left,
    leg_back_right,
    lever,  // a gate's arm
};
inline constexpr std::size_t joint_count = static_cast<std::size_t>(Joint::lever) + 1;

// A part's colour: fixed, or the renderer's colour scaled by it.
struct Tint {
    float r = 1, g = 1, b = 1;
    bool from_renderer = false;
};
inline constexpr Tint body{1, 1, 1, true};
constexpr Tint shade(float k) { return {k, k, k, true}; }

struct Part {
    Mesh mesh;
    engine::RenderMaterial material;
    engine::Vec3 center, size, euler;  // euler: degrees, turning the part's mesh before it is placed
    Tint tint;
    Joint joint = Joint::none;
    engine::Vec3 axle;  // a wheel part turns about this point
};

struct JointPivot {
    Joint joint;
    Joint parent;        // none: the model's own frame
    engine::Vec3 pivot;  // in the model's metres
};

// What poses a model from frame to frame.
enum class Rig {
    still,
    figure,   // by its animator's state, its speed and its seat
    horse,    // by its speed and its animator's state
    vehicle,  // its wheels by the distance it rolled
    gate,     // its arm by its animator's state
    turning,  // round by the clock, as a pickup lying in the street
};

struct Model {
    const char* name;
    engine::Vec3 extent;
    std::vector<JointPivot> skeleton;
    std::vector<Part> parts;
    Rig rig = Rig::still;
    float wheel_radius = 0;  // metres, for a vehicle
};

// How a model stands this frame: its joints' turns in degrees (Euler, as the
// engine's), and an offset and turn of the whole body about its centre.
struct Pose {
    std::array<engine::Vec3, joint_count> turn{};
    engine::Vec3 offset, body_turn;
    float wheel_degrees = 0, spin_degrees = 0;

    engine::Vec3& operator[](Joint j) { return turn[static_cast<std::size_t>(j)]; }
    engine::Vec3 operator[](Joint j) const { return turn[static_cast<std::size_t>(j)]; }
};

// The models in the order of engine::model_names.
const std::vector<Model>& models();

}  // namespace quarnel::render
