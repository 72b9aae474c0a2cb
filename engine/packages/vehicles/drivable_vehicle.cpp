#include "engine/packages/vehicles/drivable_vehicle.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/vehicles/vehicle_motion.h"
#include "engine/physics/rigidbody.h"

namespace engine {

static const Registration<DrivableVehicle> registration("DrivableVehicle", [](auto& c) {
    c.field("player", &DrivableVehicle::player);
    c.field("seat", &DrivableVehicle::seat);
    c.field("exit_point", &DrivableVehicle::exit_point);
    c.field("on_foot_camera", &DrivableVehicle::on_foot_camera);
    c.field("vehicle_camera", &DrivableVehicle::vehicle_camera);
    c.field("throttle_axis", &DrivableVehicle::throttle_axis);
    c.field("steering_axis", &DrivableVehicle::steering_axis);
    c.field("max_speed", &DrivableVehicle::max_speed, package_checks::not_negative);
    c.field("reverse_speed", &DrivableVehicle::reverse_speed, package_checks::not_negative);
    c.field("acceleration", &DrivableVehicle::acceleration, package_checks::not_negative);
    c.field("brake", &DrivableVehicle::brake, package_checks::not_negative);
    c.field("steer_speed", &DrivableVehicle::steer_speed, package_checks::not_negative);
    c.op("get_in", &DrivableVehicle::get_in);
    c.op("get_out", &DrivableVehicle::get_out);
    c.op("driven", +[](DrivableVehicle& v) { return v.driven(); });
    c.op("speed", +[](DrivableVehicle& v) { return v.speed(); });
});

SceneObject& DrivableVehicle::find_player() const {
    if (SceneObject* p = player.try_get()) return *p;
    if (SceneObject* tagged = world().find_with_tag("Player")) return *tagged;
    throw MissingReference("DrivableVehicle.player (no active object tagged \"Player\")");
}

static void set_kinematic(SceneObject& object, bool kinematic) {
    if (auto* body = object.get_component<Rigidbody>()) {
        body->is_kinematic = kinematic;
        body->velocity = {};
    }
}

void DrivableVehicle::get_in() {
    if (driven()) return;
    SceneObject& person = find_player();
    SceneObject& place = seat ? *seat : object();
    set_kinematic(person, true);
    person.set_parent(&place);
    person.transform().set_local_position({});
    person.transform().set_local_rotation(Quat::identity());
    person.set_active(false);
    if (FollowCamera* camera = on_foot_camera.try_get()) camera->set_enabled(false);
    if (SceneObject* camera = vehicle_camera.try_get()) camera->set_active(true);
    if (auto* ai = get_component<AiVehicle>()) ai->status = VehicleStatus::player;
    driver_ = person;
    speed_ = 0;
}

void DrivableVehicle::get_out() {
    SceneObject* person = driver_.try_get();
    if (!person) return;
    driver_.reset();
    speed_ = 0;
    drive_horizontally(object(), {}, 0);
    if (auto* ai = get_component<AiVehicle>()) ai->status = VehicleStatus::empty_on;

    const Transform& car = transform();
    Vec3 place = exit_point ? exit_point->transform().position() : car.position() - car.right() * 2;
    Vec3 f = car.forward();
    person->set_parent(nullptr);
    person->transform().set_position(place);
    person->transform().set_rotation(Quat::look_rotation({f.x, 0, f.z}));
    person->set_active(true);
    set_kinematic(*person, false);
    if (SceneObject* camera = vehicle_camera.try_get()) camera->set_active(false);
    if (FollowCamera* camera = on_foot_camera.try_get()) camera->set_enabled(true);
}

void DrivableVehicle::on_physics_step() {
    if (!driven()) return;
    const VirtualInput& input = world().service<VirtualInput>();
    steer(clamp(input.axis(throttle_axis), -1, 1), clamp(input.axis(steering_axis), -1, 1), frame_time());
}

// Throttle forward speeds up to max_speed, backward brakes and then reverses;
// no throttle rolls to a stop at a quarter of the braking rate. Steering turns in proportion to the speed up
// to a third of max_speed, and the other way round when reversing.
void DrivableVehicle::steer(float throttle, float steering, float dt) {
    float wanted = throttle >= 0 ? throttle * max_speed : throttle * reverse_speed;
    bool braking = speed_ * throttle < 0;
    float rate = braking ? brake : (throttle == 0 ? brake * 0.25f : acceleration);
    speed_ = move_towards(speed_, wanted, rate * dt);

    float grip = max_speed > 0 ? clamp(speed_ / (max_speed / 3), -1, 1) : 0;
    transform().rotate({0, steering * steer_speed * grip * dt, 0}, Space::world);
    Vec3 f = transform().forward();
    Vec3 heading = Vec3{f.x, 0, f.z}.normalized();
    drive_horizontally(object(), heading * speed_, dt);
}

}  // namespace engine
