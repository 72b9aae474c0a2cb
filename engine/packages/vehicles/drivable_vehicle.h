// DrivableVehicle: a car or motorbike the player gets into and out of.
//
// get_in (a button's operation) seats the player: the player object becomes a
// child of `seat` (the vehicle itself when empty) and is deactivated, its
// rigid body is made kinematic, the on-foot camera is disabled, the vehicle's
// own camera object is activated, and an AiVehicle on the vehicle is set to
// "driven by the player". get_out reverses it all and puts the player down at
// `exit_point` (else two units to the vehicle's left), facing the vehicle's
// heading; the vehicle stops and its AiVehicle becomes "empty and on".
//
// While driven, "Vertical" (through VirtualInput) works the throttle, reverse
// and brake, and "Horizontal" steers, more so the faster the vehicle goes.
// `player` may be left empty: get_in then takes the active object tagged
// "Player".
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class FollowCamera;

class DrivableVehicle : public Behaviour {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> seat;
    Ref<SceneObject> exit_point;
    Ref<FollowCamera> on_foot_camera;
    Ref<SceneObject> vehicle_camera;
    std::string throttle_axis = "Vertical";
    std::string steering_axis = "Horizontal";
    float max_speed = 20;      // units per second forward
    float reverse_speed = 6;   // units per second backward
    float acceleration = 8;    // units per second per second
    float brake = 16;          // units per second per second, against the motion
    float steer_speed = 70;    // degrees per second at full lock and speed

    void get_in();
    void get_out();
    bool driven() const { return driver_.alive(); }
    SceneObject* driver() const { return driver_.try_get(); }
    float speed() const { return speed_; }  // forward speed, negative backwards

    void on_physics_step() override;

private:
    SceneObject& find_player() const;
    void steer(float throttle, float steering, float dt);

    Ref<SceneObject> driver_{"DrivableVehicle.driver"};
    float speed_ = 0;
};

}  // namespace engine
