// AiVehicle: the traffic logic of one vehicle. Its status says who has it:
// 0 empty and off, 1 empty and on, 2 driven by the traffic logic, 3 driven by
// the player (DrivableVehicle sets 3 and 1).
//
// At status 2 with waypoints it drives round its waypoint loop: towards
// waypoints[next] at `speed`, turning towards it at turn_speed, and on to the
// next one (after the last, the first) once within arrive_distance;
// waypoints that are empty or destroyed are skipped, and with none left it
// stands.
//
// At status 2 without waypoints it drives the streets of the scene's
// junctions (see street_network.h), if there are any: it joins the lane
// nearest it that heads its way, and at each junction turns onto a street
// other than the one it came by, chosen at random, keeping to the outer lane
// to turn right and the inner one to turn left. It holds `speed` on the
// straight and corner_speed through a turn, and brakes so as to stop `gap`
// short of whatever stands ahead (other vehicles, walkers, the player), at a
// red light, before turning left across vehicles coming the other way, and
// before a junction whose exit is blocked or that another vehicle crosses
// another way. In a junction, a vehicle that entered it first goes first. A moving body that runs into it
// (a car the player drives) knocks it: it slides and spins for
// knocked_seconds, kept to the street, then drives on from the lane nearest it.
// Held up by the player or the player's car (braking to under half its
// speed for them, or standing) for honk_after seconds, it sounds its `horn`,
// and again every honk_every seconds for as long as it is held.
//
// A vehicle whose rigid body is not kinematic is not driven along the
// streets: the physics moves it, and it only holds still across the ground.
//
// At 0 and 1 it holds the vehicle still; at 3 it leaves the vehicle to the
// player. Every AiVehicle is one of the things traffic keeps its distance to.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/core/ref.h"

namespace engine {

class AudioSource;
class Rigidbody;
class StreetNetwork;
class TrafficRoster;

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
    // Driving the streets:
    float corner_speed = 5;
    float acceleration = 3;  // units per second per second
    float braking = 8;
    float gap = 2.5f;
    float half_length = 2.2f;  // its footprint, for keeping distance
    float half_width = 1;
    float knocked_seconds = 2.5f;
    Ref<AudioSource> horn;
    float honk_after = 0.6f;
    float honk_every = 3;

    // Its speed along the street now (0 when it does not drive the streets).
    float street_speed() const { return street_speed_; }
    // The way it faces on the ground, unit length, as of its latest physics step.
    Vec3 heading() const { return heading_; }
    bool turning_left() const { return turning_left_; }
    bool in_junction() const { return mode_ == Mode::turn; }
    double entered_junction() const { return entered_at_; }  // game time
    std::uint64_t order() const { return order_; }
    bool knocked() const { return mode_ == Mode::knocked; }

    // Driving the streets: whether it is free to be put elsewhere (on a lane
    // or turning, not knocked, moved by no body of its own).
    bool on_the_streets() const;
    // Takes it off where it is and onto that lane, facing along it, driving
    // on at its cruising speed.
    void put_on_lane(const StreetNetwork& network, int piece, int lane, float along);

    void on_enable() override;
    void on_disable() override;
    void on_physics_step() override;
    void on_collision_enter(const Collision& collision) override;

private:
    enum class Mode { joining, lane, turn, knocked };

    SceneObject* next_waypoint();
    void drive_to(const SceneObject& waypoint, float dt);

    void drive_streets(TrafficRoster& roster, const StreetNetwork& network, float dt);
    bool join(const StreetNetwork& network);
    void choose_turn(const StreetNetwork& network);
    float allowed_speed(TrafficRoster& roster, const StreetNetwork& network);
    float stop_distance(TrafficRoster& roster, const StreetNetwork& network);
    float clear_ahead(TrafficRoster& roster);
    void honk_if_held(float wanted, float dt);
    void advance(const StreetNetwork& network, float metres);
    void place(const StreetNetwork& network, float dt);
    void slide(const StreetNetwork& network, float dt);
    void face_from_transform();

    Ref<Rigidbody> body_{"AiVehicle.body"};
    Mode mode_ = Mode::joining;
    bool aligned_ = false;      // turned to the lane it drives
    int piece_ = 0, lane_ = 0;  // the lane it is on or turns from
    int next_piece_ = 0, next_lane_ = 0;
    float along_ = 0;    // past the lane's stop line
    float lateral_ = 0;  // right of the centre line; moves to the lane it needs
    float turn_t_ = 0, turn_length_ = 1;
    double entered_at_ = 0;
    std::uint64_t order_ = 0;
    bool turning_left_ = false;
    float street_speed_ = 0;
    Vec3 heading_ = Vec3::forward();
    bool held_by_player_ = false;  // the player limits how far it may go
    float held_for_ = 0;           // seconds held up by the player
    float since_honk_ = 0;
    Vec3 knock_velocity_;
    float knock_spin_ = 0, knocked_for_ = 0;
};

}  // namespace engine
