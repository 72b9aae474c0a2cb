// DrivableVehicle: a car or motorbike the player gets into and out of.
//
// get_in seats the player on `seat` (the vehicle itself when empty; see
// seating.h): the player rides along, still active, so its trigger object
// goes on meeting checkpoints and zones. The vehicle's body turns dynamic, so
// that walls, props and traffic stop it; the on-foot camera is disabled and
// the vehicle camera enabled and aimed at the vehicle; an AiVehicle on it
// becomes "driven by the player". get_out stops the vehicle, makes its body
// kinematic again (a parked car is solid to walkers), puts the player down on
// the ground beside it (see exit_place) and turns everything back; the
// AiVehicle becomes "empty and on". `player` may be left empty: get_in then
// takes the active object tagged "Player".
//
// Handling, every physics step while driven: "Vertical" (through
// VirtualInput) works the throttle, brake and reverse, "Horizontal" steers.
// The forward speed eases towards throttle times max_speed (reverse_speed
// backwards) at `acceleration`, against the motion at `brake`, and rolls to a
// stop at a quarter of the braking rate; it starts each step from what the
// last step's collisions left of the velocity, so a wall takes it away. The
// wheel follows the steering axis at steer_response per second (keys turn it
// smoothly), and the car turns at up to steer_speed: in proportion to the
// speed up to a sixth of max_speed, at full rate to a third, then less and
// less, to high_speed_steer of it at max_speed, so that it is nimble in town
// and steady when fast; the other way round when reversing. Turning leaves
// the velocity behind a little: its sideways part dies away at `grip` per
// second, a short slide out of every fast turn. With a lean_object (a bike's
// body) that object leans into the turn, as far as the turn's pull asks, up
// to max_lean degrees. The wheels keep the object's
// origin ride_height above the ground found under its middle and its leading
// end (wheel_base ahead), climbing steps up to step_height; with no ground
// within reach it falls.
//
// The speed is held below what would carry the body half its length in one
// physics step, so the push out of anything it runs into always goes back
// the way it came: it never tunnels, however thin the wall.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider;
class FollowCamera;
class Rigidbody;

class DrivableVehicle : public Behaviour {
public:
    Ref<SceneObject> player;
    Ref<SceneObject> seat;
    Ref<SceneObject> exit_point;  // tried first by get_out
    Ref<FollowCamera> on_foot_camera;
    Ref<FollowCamera> vehicle_camera;
    std::string throttle_axis = "Vertical";
    std::string steering_axis = "Horizontal";
    float max_speed = 20;            // units per second forward
    float reverse_speed = 6;         // units per second backward
    float acceleration = 8;          // units per second per second
    float brake = 16;                // units per second per second, against the motion
    float steer_speed = 70;          // degrees per second at full lock and speed
    float grip = 6;                  // per second: how fast a sideways slide dies away
    float steer_response = 4;        // per second: how fast the wheel follows the steering axis
    float high_speed_steer = 0.45f;  // of steer_speed, at max_speed
    Ref<SceneObject> lean_object;
    float max_lean = 0;        // degrees
    float ride_height = 0;     // of the object's origin above the ground under it
    float step_height = 0.4f;  // kerbs and ramps it drives up
    LayerMask ground_mask = default_ray_mask;

    // The enabled vehicles of a world, in the order they were enabled.
    static const std::vector<Ref<DrivableVehicle>>& all(const World& world);
    // Those of them got into and not got out of since, in the same order:
    // every driven one is among them, so that what looks for the driven ones
    // need not read every parked and traffic car.
    static const std::vector<Ref<DrivableVehicle>>& got_into(const World& world);

    void get_in();
    void get_out();
    bool driven() const { return driver_.alive(); }
    SceneObject* driver() const { return driver_.try_get(); }
    float speed() const;  // forward speed, negative backwards
    // How far `point` lies from the vehicle's body (0 inside it).
    float distance_to(Vec3 point) const;
    // Half the extents of its body's box, in its own axes.
    Vec3 half_size() const;
    // Where get_out puts the driver: the exit point, else the first of the
    // left, right, back and front sides with a clear way out from the cabin
    // and ground under it, else the roof.
    Vec3 exit_place() const;

    void on_enable() override;
    void on_disable() override;
    void on_start() override;
    void on_physics_step() override;

private:
    SceneObject& find_player() const;
    Rigidbody* body() const;
    const Collider* body_collider() const;
    Vec3 cabin() const;
    void drive(float throttle, float steering, float dt);
    float forward_speed_towards(float speed, float throttle, float dt) const;
    Rigidbody* dynamic_body() const;
    std::optional<float> ground_height(float step) const;
    float keep_on_ground(float vertical_speed, float step);
    void settle();

    Ref<SceneObject> driver_{"DrivableVehicle.driver"};
    float turn_rate(float along) const;
    void lean(float yaw_rate, float along, float dt);

    Vec3 velocity_;    // of a vehicle without a dynamic body, moved by its transform
    float wheel_ = 0;  // the steering now, -1 to 1
    float lean_ = 0;   // degrees, into the turn
};

}  // namespace engine
