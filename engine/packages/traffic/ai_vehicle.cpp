#include "engine/packages/traffic/ai_vehicle.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/vehicles/vehicle_motion.h"

namespace engine {

VehicleStatus FieldCodec<VehicleStatus>::decode(const Value& v, Resolver&) {
    if (v.is_string())
        for (auto& [status, name] : EnumNames<VehicleStatus>::names)
            if (v.string() == name) return status;
    if (v.is_number() && (v.number() == 0 || v.number() == 1 || v.number() == 2 || v.number() == 3))
        return static_cast<VehicleStatus>(static_cast<int>(v.number()));
    field_type_error(type_name().c_str(), v);
}

static const Registration<AiVehicle> registration("AiVehicle", [](auto& c) {
    c.field("status", &AiVehicle::status);
    c.field("waypoints", &AiVehicle::waypoints);
    c.field("next", &AiVehicle::next, package_checks::not_negative_count);
    c.field("speed", &AiVehicle::speed, package_checks::not_negative);
    c.field("turn_speed", &AiVehicle::turn_speed, package_checks::not_negative);
    c.field("arrive_distance", &AiVehicle::arrive_distance, package_checks::not_negative);
});

static float flat_distance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.length(); }

void AiVehicle::on_physics_step() {
    switch (status) {
        case VehicleStatus::traffic:
            if (SceneObject* waypoint = next_waypoint()) drive_to(*waypoint, frame_time());
            else drive_horizontally(object(), {}, 0);
            break;
        case VehicleStatus::empty_off:
        case VehicleStatus::empty_on:
            drive_horizontally(object(), {}, 0);
            break;
        case VehicleStatus::player:
            break;
    }
}

// The waypoint to head for, moving on past the ones reached and the ones gone.
SceneObject* AiVehicle::next_waypoint() {
    const int count = static_cast<int>(waypoints.size());
    if (next < 0 || next >= count) next = 0;
    Vec3 here = transform().position();
    for (int tried = 0; tried < count; ++tried) {
        SceneObject* w = waypoints[static_cast<std::size_t>(next)].try_get();
        if (w && flat_distance(w->transform().position(), here) > arrive_distance) return w;
        next = (next + 1) % count;
    }
    return nullptr;
}

// Turns towards the waypoint and drives along the heading, slower the farther
// the waypoint lies off it, so a waypoint inside the turning circle is still
// reached rather than circled; never past the waypoint in one step.
void AiVehicle::drive_to(const SceneObject& waypoint, float dt) {
    Vec3 to = waypoint.transform().position() - transform().position();
    Vec3 level{to.x, 0, to.z};
    transform().set_rotation(rotate_towards(transform().rotation(), Quat::look_rotation(level), turn_speed * dt));
    Vec3 f = transform().forward();
    Vec3 heading = Vec3{f.x, 0, f.z}.normalized();
    float alignment = clamp(dot(heading, level.normalized()), 0.1f, 1.0f);
    float step = std::min(speed * alignment, level.length() / dt);
    drive_horizontally(object(), heading * step, dt);
}

}  // namespace engine
