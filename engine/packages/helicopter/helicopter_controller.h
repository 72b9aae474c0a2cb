// HelicopterController: flies a helicopter from the axes while enabled.
//
// "Lift" climbs and descends, "Vertical" flies forward and back along the
// heading, "Horizontal" turns: current_yaw, the heading in degrees in
// [0, 360), turns at turn_speed and the object's rotation follows it, tilted
// by up to max_tilt degrees in the direction of flight (the tilt follows the
// stick at tilt_rate degrees a second). Standing on the ground (a
// LandingGear on the object says so) and not lifting, it stays level and
// where it is; the stick only turns it on the spot. Held on an edge, it
// slides off it as the gear says. The velocity eases
// towards the wanted one at `response` per second; a rigid body is held
// against gravity (it hovers), and without one the transform is moved.
//
// With touch_control the axes are read through VirtualInput (the on-screen
// controls, else the engine's input); without it only the engine's input
// counts, so the touch controls can be switched off while a map is open.
// Enabling takes current_yaw from the object's heading; disabling levels the
// helicopter on that heading and takes away its horizontal speed and any
// climb, so one left in the air comes straight down; then it is left to
// physics.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class HelicopterController : public Behaviour {
public:
    bool touch_control = true;
    float current_yaw = 0;
    std::string lift_axis = "Lift";
    std::string forward_axis = "Vertical";
    std::string turn_axis = "Horizontal";
    float climb_speed = 6;     // units per second
    float forward_speed = 20;  // units per second
    float turn_speed = 60;     // degrees per second
    float max_tilt = 12;       // degrees
    float response = 2;        // per second
    float tilt_rate = 60;      // degrees per second

    void on_enable() override;
    void on_disable() override;
    void on_physics_step() override;

private:
    float read_axis(const std::string& name) const;

    Vec3 velocity_;
    float pitch_ = 0, roll_ = 0;  // degrees, the tilt now
};

}  // namespace engine
