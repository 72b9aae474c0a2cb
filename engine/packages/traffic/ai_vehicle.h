// AiVehicle: the traffic logic of one vehicle. Its status says who has it:
// 0 empty and off, 1 empty and on, 2 driven by the traffic logic, 3 driven by
// the player (DrivableVehicle sets 3 and 1).
//
// At status 2 it drives round its waypoint loop: towards waypoints[next] at
// `speed`, turning towards it at turn_speed, and on to the next one (after the
// last, the first) once within arrive_distance. At 0 and 1 it holds the
// vehicle still; at 3 it leaves the vehicle to the player. Waypoints that are
// empty or destroyed are skipped; with none left it stands.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/core/ref.h"

namespace engine {

enum class VehicleStatus { empty_off = 0, empty_on = 1, traffic = 2, player = 3 };

template <>
struct EnumNames<VehicleStatus> {
    static constexpr std::array<std::pair<VehicleStatus, const char*>, 4> names{
        {{VehicleStatus::empty_off, "empty_off"},
         {VehicleStatus::empty_on, "empty_on"},
         {VehicleStatus::traffic, "traffic"},
         {VehicleStatus::player, "player"}}};
};

// Scene data gives the status as 0..3 or by name; anything else is refused.
template <>
struct FieldCodec<VehicleStatus> {
    static std::string type_name() { return "vehicle status 0..3 or one of empty_off empty_on traffic player"; }
    static VehicleStatus decode(const Value& v, Resolver& resolver);
    static Value encode(VehicleStatus s) { return static_cast<std::int64_t>(s); }
};

class AiVehicle : public Behaviour {
public:
    VehicleStatus status = VehicleStatus::traffic;
    std::vector<Ref<SceneObject>> waypoints;
    int next = 0;  // index of the waypoint it heads for
    float speed = 8;
    float turn_speed = 90;
    float arrive_distance = 1.5f;

    void on_physics_step() override;

private:
    SceneObject* next_waypoint();
    void drive_to(const SceneObject& waypoint, float dt);
};

}  // namespace engine
