#include "app/steering.h"

#include <algorithm>
#include <cmath>

#include "engine/packages/character/character_input.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/packages/ray_probe.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/physics/physics.h"

namespace quarnel::steering {

namespace {

using engine::Vec3;

constexpr float degrees_per_radian = 57.29578f;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

// The heading of a level direction in degrees, as Euler yaw reads it.
float yaw_of(Vec3 direction) { return std::atan2(direction.x, direction.z) * degrees_per_radian; }

// How far, in degrees, to turn from a heading to face the target.
float turn_towards(float heading_yaw, Vec3 from, Vec3 target) {
    return engine::delta_angle(heading_yaw, yaw_of(level(target - from)));
}

// The move axes along the camera's heading and its right, full deflection
// towards the target.
Look walk(engine::World& world, Vec3 target) {
    engine::SceneObject* player = world.find_with_tag("Player");
    if (!player) return {nullptr, "no active object tagged \"Player\" to walk", 0, {}};
    const auto* input = player->get_component<engine::CharacterInput>();
    if (!input || !input->active_and_enabled())
        return {
            nullptr, "'" + player->path() + "' has no enabled CharacterInput: the move axes would not move it", 0, {}};
    const Vec3 to_target = level(target - player->transform().position());
    Look look{player, {}, to_target.length(), {}};
    if (look.distance < 1e-6f) return look;
    const Vec3 way = to_target * (1 / look.distance);
    const Vec3 forward = input->heading_forward();
    const Vec3 right{forward.z, 0, -forward.x};
    look.hands = {{input->horizontal_axis, dot(way, right)}, {input->vertical_axis, dot(way, forward)}};
    return look;
}

// How far ahead of the vehicle's front another vehicle stands in its way,
// looked for as far as it could stop from its speed and a little more.
std::optional<float> traffic_ahead(engine::World& world, const engine::DrivableVehicle& vehicle) {
    constexpr float margin = 6;
    const engine::Transform& car = vehicle.transform();
    const float front = vehicle.half_size().z;
    const float stopping = vehicle.brake > 0 ? vehicle.speed() * vehicle.speed() / (2 * vehicle.brake) : 0;
    const Vec3 from = car.position() + Vec3::up() * 0.8f;
    auto hit = engine::nearest_hit_outside(world.service<engine::Physics>(), {from, level(car.forward())},
                                           front + stopping + margin, engine::default_ray_mask, vehicle.object());
    if (!hit || !hit->object().get_component<engine::AiVehicle>()) return std::nullopt;
    return std::max(hit->distance - front, 0.0f);
}

// Steers at the target and keeps to a speed it can stop from in time,
// slower while the turn is sharp; behind another vehicle it holds back, as a
// driver does, rather than run into it.
Look drive(engine::World& world, Vec3 target) {
    engine::DrivableVehicle* vehicle = nullptr;
    for (auto* v : world.find_components<engine::DrivableVehicle>())
        if (v->active_and_enabled() && v->driven()) {
            vehicle = v;
            break;
        }
    if (!vehicle) return {nullptr, "nobody drives a vehicle: get in first", 0, {}};
    const engine::Transform& car = vehicle->transform();
    Look look{&vehicle->object(), {}, level(target - car.position()).length(), {}};
    const float turn = turn_towards(yaw_of(car.forward()), car.position(), target);
    const float sharp_turn_speed = vehicle->max_speed / 3;  // full grip from there on
    float wanted = std::abs(turn) > 45 ? sharp_turn_speed : vehicle->max_speed;
    wanted = std::min(wanted, std::sqrt(vehicle->brake *
                                        std::max(look.distance - kind_of(script::SteerKind::drive).reach / 2, 0.0f)));
    wanted = std::max(wanted, std::min(2.0f, vehicle->max_speed));  // a crawl gets there
    if (auto gap = traffic_ahead(world, *vehicle))
        wanted = std::min(wanted, std::sqrt(vehicle->brake * std::max(*gap - 2, 0.0f)));
    const float throttle =
        vehicle->speed() > wanted + 1 ? -1 : (vehicle->max_speed > 0 ? wanted / vehicle->max_speed : 0);
    look.hands = {{vehicle->throttle_axis, throttle}, {vehicle->steering_axis, engine::clamp(turn / 25, -1, 1)}};
    return look;
}

// Turns to face the target, flies at it once facing it, and climbs or sinks
// to its height, each slowing as it nears, as the helicopter eases its
// velocity towards the wanted one.
Look fly(engine::World& world, Vec3 target) {
    engine::HelicopterController* heli = nullptr;
    for (auto* h : world.find_components<engine::HelicopterController>())
        if (h->active_and_enabled()) {
            heli = h;
            break;
        }
    if (!heli) return {nullptr, "no helicopter is flown: none has an enabled HelicopterController", 0, {}};
    const Vec3 at = heli->transform().position();
    Look look{&heli->object(), {}, (target - at).length(), {}};
    const float turn = turn_towards(heli->current_yaw, at, target);
    const float ease = heli->response / 2;  // per second
    const float level_distance = level(target - at).length();
    float forward = std::abs(turn) > 45 || heli->forward_speed <= 0 ? 0 : ease * level_distance / heli->forward_speed;
    float lift = heli->climb_speed > 0 ? ease * (target.y - at.y) / heli->climb_speed : 0;
    look.hands = {{heli->lift_axis, engine::clamp(lift, -1, 1)},
                  {heli->forward_axis, engine::clamp(forward, 0, 1)},
                  {heli->turn_axis, engine::clamp(turn / 20, -1, 1)}};
    return look;
}

struct Row {
    Kind kind;
    Look (*look)(engine::World&, Vec3);
};

const Row rows[] = {
    {{script::SteerKind::walk, "walking", 0.5f, 30}, walk},
    {{script::SteerKind::drive, "driving", 3, 60}, drive},
    {{script::SteerKind::fly, "flying", 3, 60}, fly},
};

// How far ahead along the arrow the hands aim: far enough that a walk keeps
// full stride and a drive its speed.
constexpr float arrow_lookahead[] = {8, 14, 14};  // walk, drive, fly

const Row& row_of(script::SteerKind kind) {
    return *std::find_if(std::begin(rows), std::end(rows), [&](const Row& r) { return r.kind.kind == kind; });
}

}  // namespace

const Kind& kind_of(script::SteerKind kind) { return row_of(kind).kind; }

Look look(engine::World& world, script::SteerKind kind, Vec3 target) { return row_of(kind).look(world, target); }

std::optional<Vec3> arrow_way(engine::World& world, script::SteerKind kind, std::string& missing) {
    const engine::SceneObject* arrow = world.find_with_tag("GuideArrow");
    if (!arrow) {
        missing = "no guide arrow shows: nothing active is tagged \"GuideArrow\"";
        return std::nullopt;
    }
    Vec3 way = arrow->transform().forward();
    if (kind != script::SteerKind::fly) way = level(way);
    const float length = way.length();
    if (length < 1e-6f) {
        missing = "the guide arrow points straight up or down";
        return std::nullopt;
    }
    return arrow->transform().position() + way * (arrow_lookahead[static_cast<int>(kind)] / length);
}

}  // namespace quarnel::steering
