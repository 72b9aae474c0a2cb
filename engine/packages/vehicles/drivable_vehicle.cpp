/*
 * Lets the player get into a vehicle, drive it and get out again. get_in() and get_out() switch
 * the seat, the body, the cameras and the AiVehicle status together, and driver_ records who
 * drives. While driven, each physics step feeds the input axes to drive(), which works out speed,
 * steering, lean and ground contact in that order. Motion lives in the Rigidbody's velocity when
 * the body is dynamic, otherwise in velocity_. A per-world service lists the enabled vehicles and
 * caches those with a driver.
 */
#include "engine/packages/vehicles/drivable_vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/character/seating.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/joystick/virtual_input.h"
#include "engine/packages/ray_probe.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask_codec.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// The speeds, rates and sizes go through a check against negative values, since the driving code
// uses them as magnitudes and takes direction from the input's sign.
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
    c.field("grip", &DrivableVehicle::grip, package_checks::not_negative);
    c.field("steer_response", &DrivableVehicle::steer_response, package_checks::not_negative);
    c.field("high_speed_steer", &DrivableVehicle::high_speed_steer, package_checks::not_negative);
    c.field("lean_object", &DrivableVehicle::lean_object);
    c.field("max_lean", &DrivableVehicle::max_lean, package_checks::not_negative);
    c.field("ride_height", &DrivableVehicle::ride_height, package_checks::not_negative);
    c.field("step_height", &DrivableVehicle::step_height, package_checks::not_negative);
    c.field("ground_mask", &DrivableVehicle::ground_mask);
    c.op("get_in", &DrivableVehicle::get_in);
    c.op("get_out", &DrivableVehicle::get_out);
    c.op(
        "driven", +[](DrivableVehicle& v) { return v.driven(); });
    c.op(
        "speed", +[](DrivableVehicle& v) { return v.speed(); });
});

namespace {

constexpr float ground_snap = 0.5f;     // how far below the wheels the ground still holds them
constexpr float exit_clearance = 0.8f;  // between the body's side and where the driver stands
constexpr float person_radius = 0.4f;
constexpr float settle_reach = 3;           // how far a parked vehicle looks down for the ground
constexpr float max_step_fraction = 0.45f;  // of the body's length, travelled in one physics step
constexpr float lean_rate = 90;             // degrees per second

// One list per world. It holds references rather than pointers, so readers must check that an
// entry still resolves.
struct EnabledVehicles : Service {
    explicit EnabledVehicles(World&) {}
    std::vector<Ref<DrivableVehicle>> list;
    // Those of `list` that have been got into since, in its order; worked out
    // again after any change to either.
    std::vector<Ref<DrivableVehicle>> got_into;
    bool got_into_stale = true;
};

// Needed after a change to driver_, or got_into() would go on returning its old list. Where no
// vehicle has been enabled yet there is no cache to mark, and none is created.
void got_into_changed(const World& world) {
    if (auto* enabled = world.find_service<EnabledVehicles>()) enabled->got_into_stale = true;
}

// Drops the height and normalizes the rest; a nearly vertical vector gives the world's forward
// instead of a division by almost zero.
Vec3 level(Vec3 v) {
    Vec3 l{v.x, 0, v.z};
    return l.length_squared() > 1e-8f ? l.normalized() : Vec3::forward();
}

}  // namespace

// Reading does not create the service; a world without one gets a shared empty list.
const std::vector<Ref<DrivableVehicle>>& DrivableVehicle::all(const World& world) {
    static const std::vector<Ref<DrivableVehicle>> none;
    const auto* enabled = world.find_service<EnabledVehicles>();
    return enabled ? enabled->list : none;
}

// The result refers to the cache itself. A call after someone got in or out refills that same
// vector, so do not hold on to it, or loop over it, across such a change.
const std::vector<Ref<DrivableVehicle>>& DrivableVehicle::got_into(const World& world) {
    static const std::vector<Ref<DrivableVehicle>> none;
    auto* enabled = world.find_service<EnabledVehicles>();
    if (!enabled) return none;
    if (enabled->got_into_stale) {
        enabled->got_into.clear();
        for (const Ref<DrivableVehicle>& v : enabled->list)
            if (const DrivableVehicle* vehicle = v.try_get(); vehicle && vehicle->driver_)
                enabled->got_into.push_back(v);
        enabled->got_into_stale = false;
    }
    return enabled->got_into;
}

void DrivableVehicle::on_enable() {
    EnabledVehicles& enabled = world().service<EnabledVehicles>();
    enabled.list.emplace_back(*this);
    // A vehicle may be enabled again with its driver_ still set, so the cache cannot be kept.
    enabled.got_into_stale = true;
}

void DrivableVehicle::on_disable() {
    if (auto* enabled = world().find_service<EnabledVehicles>()) {
        // Entries whose vehicle is gone are swept out along with this one.
        std::erase_if(enabled->list, [&](const Ref<DrivableVehicle>& v) { return !v || v.try_get() == this; });
        enabled->got_into_stale = true;
    }
}

// A vehicle placed or brought back above the ground comes down onto it.
void DrivableVehicle::on_start() {
    // A driven vehicle is left alone, as its driving step keeps it on the ground.
    if (!driven()) settle();
}

// The player field wins over the tag. With neither, this throws, so callers should ask before they
// change anything.
SceneObject& DrivableVehicle::find_player() const {
    if (SceneObject* p = player.try_get()) return *p;
    if (SceneObject* tagged = world().find_with_tag("Player")) return *tagged;
    throw MissingReference("DrivableVehicle.player (no active object tagged \"Player\")");
}

Rigidbody* DrivableVehicle::body() const { return get_component<Rigidbody>(); }

// Null also for a kinematic body, which does not move by its velocity; the callers then turn to
// velocity_ and move the transform themselves.
Rigidbody* DrivableVehicle::dynamic_body() const {
    Rigidbody* b = body();
    return b && !b->is_kinematic ? b : nullptr;
}

// Positive forwards, negative in reverse. Sideways sliding and vertical motion do not count.
float DrivableVehicle::speed() const {
    const Rigidbody* b = dynamic_body();
    return dot(b ? b->velocity : velocity_, level(transform().forward()));
}

// The first solid collider of the vehicle's own object: its body. Read every
// frame by the entry, so it walks the components rather than collect them.
const Collider* DrivableVehicle::body_collider() const {
    for (const auto& c : object().components())
        if (const auto* collider = dynamic_cast<const Collider*>(c.get());
            collider && !collider->is_trigger && collider->enabled())
            return collider;
    return nullptr;
}

// Half the extents of the body's box, in its own axes; a vehicle without one
// counts as a small car.
Vec3 DrivableVehicle::half_size() const {
    if (const Collider* c = body_collider())
        if (WorldShape shape = c->world_shape(); shape.kind == WorldShape::box) return shape.half_extents;
    return {1, 0.75f, 2};
}

// The middle of the body, where the way out starts.
Vec3 DrivableVehicle::cabin() const {
    if (const Collider* c = body_collider()) return c->world_shape().center;
    return transform().position() + Vec3::up() * 0.75f;
}

// The point is turned into the box's own axes and clamped to the box, which gives the nearest
// point of it. With half extents 1, 0.75, 2 a local point (4, 0, 6) clamps to (1, 0, 2), leaving
// (3, 0, 4), a distance of 5. A point inside gives 0. Without a box the distance is to the
// vehicle's position.
float DrivableVehicle::distance_to(Vec3 point) const {
    const Collider* c = body_collider();
    WorldShape box = c ? c->world_shape() : WorldShape{};
    if (!c || box.kind != WorldShape::box) return engine::distance(point, transform().position());
    Vec3 local = box.rotation.inverse() * (point - box.center);
    Vec3 h = box.half_extents;
    Vec3 nearest{clamp(local.x, -h.x, h.x), clamp(local.y, -h.y, h.y), clamp(local.z, -h.z, h.z)};
    return (local - nearest).length();
}

void DrivableVehicle::get_in() {
    if (driven()) return;
    // Looked up before anything is switched, so a missing player throws with the vehicle still as
    // it was.
    SceneObject& person = find_player();
    seat_person(person, seat ? *seat : object());
    // The body must stop being kinematic here, or dynamic_body() would pass it over and drive()
    // would move the transform directly.
    if (Rigidbody* b = body()) {
        b->is_kinematic = false;
        b->velocity = {};
    }
    if (FollowCamera* camera = on_foot_camera.try_get()) camera->set_enabled(false);
    if (FollowCamera* camera = vehicle_camera.try_get()) {
        camera->target = object();
        camera->set_enabled(true);
    }
    // The TrafficRoster reads this status: the vehicle's mover then takes its speed from its
    // actual motion and is flagged as the player's.
    if (auto* ai = get_component<AiVehicle>()) ai->status = VehicleStatus::player;
    driver_ = person;
    got_into_changed(world());
    velocity_ = {};
    wheel_ = 0;
}

// Undoes get_in(), and does nothing without a living driver. The place to stand is worked out
// first, while the vehicle is still where the driver leaves it, because settle() may move it.
void DrivableVehicle::get_out() {
    SceneObject* person = driver_.try_get();
    if (!person) return;
    Vec3 place = exit_place();
    driver_.reset();
    got_into_changed(world());
    velocity_ = {};
    wheel_ = lean_ = 0;
    // lean() no longer runs once the driver is gone, so a bike would otherwise stay tilted.
    if (SceneObject* leaning = lean_object.try_get()) leaning->transform().set_local_rotation(Quat::identity());
    if (Rigidbody* b = body()) {
        b->velocity = {};
        b->angular_velocity = {};
        b->is_kinematic = true;
    }
    // The body is kinematic by now and gravity will not bring it down, so a vehicle left in the
    // air is lowered here.
    settle();
    if (auto* ai = get_component<AiVehicle>()) ai->status = VehicleStatus::empty_on;
    unseat_person(*person, place, transform().forward());
    // One camera goes off before the other comes on, as in get_in(), so the two are not enabled
    // together during the switch.
    if (FollowCamera* camera = vehicle_camera.try_get()) camera->set_enabled(false);
    if (FollowCamera* camera = on_foot_camera.try_get()) camera->set_enabled(true);
}

// Tries the exit point first, then left, right, behind and ahead, and takes the first spot with a
// clear way out and ground below. With a half width of 1 the side spots lie 1.8 from the vehicle's
// position.
Vec3 DrivableVehicle::exit_place() const {
    const Transform& t = transform();
    Vec3 from = cabin();
    Vec3 h = half_size();
    Vec3 right = level(t.right()), forward = level(t.forward());
    std::vector<Vec3> spots;
    if (const SceneObject* exit = exit_point.try_get()) spots.push_back(exit->transform().position());
    for (Vec3 side : {-right * (h.x + exit_clearance), right * (h.x + exit_clearance),
                      -forward * (h.z + exit_clearance), forward * (h.z + exit_clearance)})
        spots.push_back(t.position() + side);

    auto& physics = world().service<Physics>();
    for (Vec3 spot : spots) {
        // The way out is tested level at cabin height, and person_radius further than the spot, so
        // the driver does not end up with a shoulder in a wall.
        Vec3 out = Vec3{spot.x, from.y, spot.z} - from;
        if (nearest_hit_outside(physics, {from, out}, out.length() + person_radius, default_ray_mask, object()))
            continue;
        // The search starts at the height of the body's top and reaches down past its underside by
        // ride_height and settle_reach. A spot over a deeper drop finds no ground and is passed
        // over.
        float top = from.y + h.y;
        if (auto ground = ground_below(physics, {spot.x, top, spot.z}, top - from.y + h.y + ride_height + settle_reach,
                                       ground_mask, object()))
            return {spot.x, *ground, spot.z};
    }
    // With each spot blocked or without ground, the driver is put on top of the body.
    return from + Vec3::up() * h.y;
}

void DrivableVehicle::on_physics_step() {
    if (!driven()) return;
    const VirtualInput& input = world().service<VirtualInput>();
    // Clamped because the rest of the driving code takes 1 as full throttle and full lock; a
    // larger value would exceed max_speed.
    drive(clamp(input.axis(throttle_axis), -1, 1), clamp(input.axis(steering_axis), -1, 1), frame_time());
}

// Throttle against the motion brakes; no throttle coasts down at a quarter of the brake. At speed
// 10 with throttle -1, brake 20 and dt 0.02 the result is 9.6. Once the speed has passed zero the
// signs agree, and acceleration takes over towards -reverse_speed.
float DrivableVehicle::forward_speed_towards(float speed, float throttle, float dt) const {
    float wanted = throttle >= 0 ? throttle * max_speed : throttle * reverse_speed;
    bool braking = speed * throttle < 0;
    float rate = braking ? brake : (throttle == 0 ? brake * 0.25f : acceleration);
    return move_towards(speed, wanted, rate * dt);
}

void DrivableVehicle::drive(float throttle, float steering, float dt) {
    Rigidbody* b = dynamic_body();
    Vec3 v = b ? b->velocity : velocity_;
    Vec3 f = level(transform().forward());
    Vec3 r = level(transform().right());
    float along = forward_speed_towards(dot(v, f), throttle, dt);
    float across = dot(v, r);

    // The wheel moves twice as fast when it returns towards the centre or crosses it. From 1 to
    // 0.2, or from 0.5 to -1, counts as returning; from 0.2 to 1 does not.
    float centring = std::fabs(steering) < std::fabs(wheel_) || steering * wheel_ < 0 ? 2.0f : 1.0f;
    wheel_ = move_towards(wheel_, steering, steer_response * centring * dt);
    float yaw_rate = wheel_ * turn_rate(along);
    transform().rotate({0, yaw_rate * dt, 0}, Space::world);
    lean(yaw_rate, along, dt);
    // The velocity keeps its world direction while the vehicle turns under it, then is split again
    // along the new axes. At speed 10 a turn of 2 degrees leaves 9.99 along and 0.35 across. With
    // grip 5 and dt 0.02 the sideways part shrinks by exp(-0.1) to 0.32; the exponential makes the
    // decay the same over two short steps as over one long one.
    Vec3 carried = f * along + r * across;
    Vec3 f2 = level(transform().forward());
    Vec3 r2 = level(transform().right());
    along = dot(carried, f2);
    across = dot(carried, r2) * std::exp(-grip * dt);

    // With a half length of 2 this allows 1.8 per step, or 90 per second at dt 0.02. The division
    // needs a dt above zero.
    float step_limit = max_step_fraction * 2 * half_size().z / dt;
    along = clamp(along, -step_limit, step_limit);
    Vec3 horizontal = f2 * along + r2 * across;
    // Comes after the limit, because the ground probe looks ahead by the distance this step will
    // really travel.
    float vertical = keep_on_ground(v.y, along * dt);
    if (b) {
        b->velocity = {horizontal.x, vertical, horizontal.z};
        // The heading is set through the transform above, so spin from collisions is cleared
        // rather than added to the steering.
        b->angular_velocity = {};
    } else {
        velocity_ = {horizontal.x, vertical, horizontal.z};
        transform().set_position(transform().position() + velocity_ * dt);
    }
}

// Degrees per second at full lock, signed as the speed: rising from a
// standstill to a sixth of max_speed, full to a third, then easing off to
// high_speed_steer of it at max_speed.
float DrivableVehicle::turn_rate(float along) const {
    if (max_speed <= 0) return 0;
    float s = std::fabs(along) / max_speed;
    // With max_speed 30 and high_speed_steer 0.4 the factor is 0.5 at speed 2.5, 1 from 5 to 10,
    // 0.7 at 20 and 0.4 at 30. At a standstill it is 0, so the vehicle cannot turn on the spot.
    float rate = std::min(s * 6, 1.0f) * (1 - (1 - high_speed_steer) * clamp01((s - 1.0f / 3) * 1.5f));
    return steer_speed * rate * (along < 0 ? -1.0f : 1.0f);
}

// A bike leans into its turn as far as the turn's pull asks.
void DrivableVehicle::lean(float yaw_rate, float along, float dt) {
    SceneObject* body = lean_object.try_get();
    if (!body) return;
    float pull = yaw_rate * deg_to_rad * along;  // sideways acceleration of the turn
    // The angle balances the turn's pull against gravity: 45 degrees per second at speed 10 pulls
    // 7.85, which asks for about 39 degrees before max_lean caps it.
    float wanted = clamp(std::atan2(pull, 9.81f) * rad_to_deg, -max_lean, max_lean);
    lean_ = move_towards(lean_, wanted, lean_rate * dt);
    // This replaces the object's whole local rotation, so the lean object should have none of its
    // own at rest.
    body->transform().set_local_rotation(Quat::euler(0, 0, -lean_));
}

// The ground under the middle and just ahead of the leading end (by this
// step's travel), the higher of the two, within step_height above the wheels
// and ground_snap below them.
std::optional<float> DrivableVehicle::ground_height(float step) const {
    auto& physics = world().service<Physics>();
    // The wheels stand ride_height below the position. With the position at 1, ride_height 0.5 and
    // step_height 0.3, the ray runs from 0.8 down to 0, which is ground_snap below the wheels at
    // 0.5.
    Vec3 from = transform().position() + Vec3::up() * (step_height - ride_height);
    std::optional<float> ground = ground_below(physics, from, step_height + ground_snap, ground_mask, object());
    if (step != 0) {
        float reach = half_size().z + std::fabs(step);
        // The sign of the step picks the leading end, so a kerb is also met in reverse. Taking the
        // higher ground lifts the vehicle before its end runs into the edge.
        Vec3 ahead = level(transform().forward()) * (step > 0 ? reach : -reach);
        if (auto kerb = ground_below(physics, from + ahead, step_height + ground_snap, ground_mask, object()))
            ground = std::max(ground.value_or(*kerb), *kerb);
    }
    return ground;
}

// Puts the wheels on the ground and returns the vertical speed: none there,
// falling without ground.
float DrivableVehicle::keep_on_ground(float vertical_speed, float step) {
    auto& physics = world().service<Physics>();
    Rigidbody* b = dynamic_body();
    bool body_falls = b && b->use_gravity;
    // A vehicle moving upwards is not held, or a jump would be pulled back to the ground at once.
    std::optional<float> ground = vertical_speed > 0 ? std::nullopt : ground_height(step);
    // A body with gravity gets its fall from the physics; adding it here too would count it twice.
    if (!ground) return body_falls ? vertical_speed : vertical_speed + physics.gravity.y * frame_time();
    Vec3 p = transform().position();
    transform().set_position({p.x, *ground + ride_height, p.z});
    // Cancels the pull of gravity for this step, which would otherwise press the body below the
    // height just set.
    if (body_falls) b->add_force(-physics.gravity * b->mass);
    return 0;
}

void DrivableVehicle::settle() {
    auto& physics = world().service<Physics>();
    Vec3 p = transform().position();
    // The ray starts step_height above the wheels, so a vehicle sunk slightly into the ground is
    // raised onto it. With no ground within settle_reach of that start it stays where it is.
    if (auto ground =
            ground_below(physics, p - Vec3::up() * (ride_height - step_height), settle_reach, ground_mask, object()))
        transform().set_position({p.x, *ground + ride_height, p.z});
}

}  // namespace engine
