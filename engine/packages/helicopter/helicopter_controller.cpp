/*
 * Each physics step turns three axis readings into a heading, a tilt and a velocity, then hands
 * the velocity to fly(). Tilt and velocity carry over between steps and approach their targets
 * gradually, while the heading turns at once with the stick. Enabling seeds heading and velocity
 * from the object's present state; disabling clears the tilt and the stored velocity.
 */
#include "engine/packages/helicopter/helicopter_controller.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/helicopter/landing_gear.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/packages/vehicles/vehicle_motion.h"
#include "engine/physics/rigidbody.h"

namespace engine {

static const Registration<HelicopterController> registration("HelicopterController", [](auto& c) {
    c.field("touch_control", &HelicopterController::touch_control);
    c.field("current_yaw", &HelicopterController::current_yaw);
    c.field("lift_axis", &HelicopterController::lift_axis);
    c.field("forward_axis", &HelicopterController::forward_axis);
    c.field("turn_axis", &HelicopterController::turn_axis);
    c.field("climb_speed", &HelicopterController::climb_speed, package_checks::not_negative);
    c.field("forward_speed", &HelicopterController::forward_speed, package_checks::not_negative);
    c.field("turn_speed", &HelicopterController::turn_speed, package_checks::not_negative);
    c.field("max_tilt", &HelicopterController::max_tilt, package_checks::not_negative);
    c.field("response", &HelicopterController::response, package_checks::not_negative);
    c.field("tilt_rate", &HelicopterController::tilt_rate, package_checks::not_negative);
});

void HelicopterController::on_enable() {
    current_yaw = transform().euler_angles().y;
    pitch_ = roll_ = 0;
    velocity_ = motion_velocity(object());
}

// Left in the air, it comes straight down level instead of drifting on.
void HelicopterController::on_disable() {
    transform().set_rotation(Quat::euler(0, transform().euler_angles().y, 0));
    pitch_ = roll_ = 0;
    if (auto* body = get_component<Rigidbody>()) {
        // The min drops a climb but keeps a fall: 3 becomes 0, -4 stays -4.
        body->velocity = {0, std::min(body->velocity.y, 0.0f), 0};
        body->angular_velocity = {};
    }
    velocity_ = {};
}

float HelicopterController::read_axis(const std::string& name) const {
    float v = touch_control ? world().service<VirtualInput>().axis(name) : world().input().axis(name);
    return clamp(v, -1, 1);
}

void HelicopterController::on_physics_step() {
    float dt = frame_time();
    float lift = read_axis(lift_axis), forward = read_axis(forward_axis), turn = read_axis(turn_axis);
    const auto* gear = get_component<LandingGear>();
    // Any positive lift ends the landed state in the same step, so the gear cannot hold back a
    // take-off. Without a gear it is never landed.
    const bool landed = gear && gear->standing() && lift <= 0;
    // Must precede the landed branch: the yaw uses the stick's turn before it is zeroed, after
    // which turn only sets the roll.
    current_yaw = wrap_angle(current_yaw + turn * turn_speed * dt);
    if (landed) {  // on its skids the stick only turns it
        forward = 0;
        turn = 0;
    }
    pitch_ = move_towards(pitch_, forward * max_tilt, tilt_rate * dt);
    roll_ = move_towards(roll_, -turn * max_tilt * 0.5f, tilt_rate * dt);
    transform().set_rotation(Quat::euler(pitch_, current_yaw, roll_));

    Vec3 heading = Quat::euler(0, current_yaw, 0) * Vec3::forward();
    Vec3 wanted = heading * (forward * forward_speed) + Vec3::up() * (lift * climb_speed);
    // The clamp prevents overshoot: at response 2, a 0.02 s step closes 4% of the gap, and steps
    // of 0.5 s or more land exactly on the wanted velocity.
    velocity_ = velocity_ + (wanted - velocity_) * clamp01(response * dt);
    if (landed) velocity_ = {0, std::min(velocity_.y, 0.0f), 0};
    // Comes after the landed case so that a slide can replace the horizontal speed just cleared
    // there; the vertical speed is kept.
    if (Vec3 slide = gear ? gear->slide() : Vec3{}; slide.length_squared() > 0 && lift <= 0)
        velocity_ = {slide.x, velocity_.y, slide.z};
    fly(object(), velocity_, dt);
}

}  // namespace engine
