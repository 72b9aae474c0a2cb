#include "engine/packages/traffic/ai_vehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/traffic/traffic_roster.h"
#include "engine/packages/vehicles/vehicle_motion.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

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
    c.field("corner_speed", &AiVehicle::corner_speed, package_checks::not_negative);
    c.field("acceleration", &AiVehicle::acceleration, package_checks::positive);
    c.field("braking", &AiVehicle::braking, package_checks::positive);
    c.field("gap", &AiVehicle::gap, package_checks::not_negative);
    c.field("half_length", &AiVehicle::half_length, package_checks::not_negative);
    c.field("half_width", &AiVehicle::half_width, package_checks::not_negative);
    c.field("knocked_seconds", &AiVehicle::knocked_seconds, package_checks::not_negative);
    c.field("horn", &AiVehicle::horn);
    c.field("honk_after", &AiVehicle::honk_after, package_checks::not_negative);
    c.field("honk_every", &AiVehicle::honk_every, package_checks::not_negative);
});

namespace {

float flat_distance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.length(); }
Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

// How far ahead a vehicle looks for what it must keep clear of.
constexpr float look_ahead = 24;
// Vehicles coming the other way this near their stop line keep a left turn waiting.
constexpr float oncoming_reach = 30;
constexpr float side_clearance = 0.5f;     // passing what stands beside its path
constexpr float lane_change_speed = 1.5f;  // sideways, units per second
constexpr float steer_rate = 240;          // degrees per second the body turns to its path
constexpr float knock_share = 0.6f;        // of the striking body's speed
constexpr float knock_min_speed = 2;
constexpr float knock_spin = 140;   // degrees per second at the start of a slide
constexpr float slide_drag = 2.5f;  // per second

Vec3 bezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}
Vec3 bezier_tangent(Vec3 p0, Vec3 p1, Vec3 p2, float t) { return (p1 - p0) * (2 * (1 - t)) + (p2 - p1) * (2 * t); }

}  // namespace

void AiVehicle::on_enable() {
    order_ = world().service<TrafficRoster>().add(*this);
    body_ = get_component<Rigidbody>();
    mode_ = Mode::joining;
    since_honk_ = honk_every;
}

void AiVehicle::on_disable() { world().service<TrafficRoster>().remove(*this); }

void AiVehicle::on_physics_step() {
    const Rigidbody* body = body_.try_get();
    const bool physical = body && body->active_and_enabled() && !body->is_kinematic;
    if (status == VehicleStatus::traffic && waypoints.empty() && !physical) {
        auto& roster = world().service<TrafficRoster>();
        if (!roster.network().empty()) return drive_streets(roster, roster.network(), frame_time());
    }
    street_speed_ = 0;
    mode_ = Mode::joining;  // when the traffic has it again, it starts from where it stands
    face_from_transform();
    switch (status) {
        case VehicleStatus::traffic:
            if (SceneObject* waypoint = next_waypoint())
                drive_to(*waypoint, frame_time());
            else
                drive_horizontally(object(), {}, 0);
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
    Vec3 flat{to.x, 0, to.z};
    transform().set_rotation(rotate_towards(transform().rotation(), Quat::look_rotation(flat), turn_speed * dt));
    Vec3 f = transform().forward();
    Vec3 heading = Vec3{f.x, 0, f.z}.normalized();
    float alignment = clamp(dot(heading, flat.normalized()), 0.1f, 1.0f);
    float step = std::min(speed * alignment, flat.length() / dt);
    drive_horizontally(object(), heading * step, dt);
}

void AiVehicle::face_from_transform() {
    const Vec3 f = level(transform().forward());
    heading_ = f.length() > 1e-6f ? f.normalized() : Vec3::forward();
}

void AiVehicle::drive_streets(TrafficRoster& roster, const StreetNetwork& network, float dt) {
    if (mode_ == Mode::knocked) {
        slide(network, dt);
        return face_from_transform();
    }
    if (mode_ == Mode::joining && !join(network)) return;
    const float wanted = allowed_speed(roster, network);
    honk_if_held(wanted, dt);
    const float rate = wanted > street_speed_ ? acceleration : braking;
    street_speed_ = wanted > street_speed_ ? std::min(wanted, street_speed_ + rate * dt)
                                           : std::max(wanted, street_speed_ - 2 * rate * dt);
    advance(network, street_speed_ * dt);
    place(network, dt);
}

void AiVehicle::honk_if_held(float wanted, float dt) {
    since_honk_ += dt;
    const bool held = held_by_player_ && wanted < std::max(speed * 0.5f, 0.5f);
    held_for_ = held ? held_for_ + dt : 0;
    if (held_for_ < honk_after || since_honk_ < honk_every) return;
    if (AudioSource* sound = horn.try_get()) sound->play();
    since_honk_ = 0;
}

bool AiVehicle::on_the_streets() const {
    const Rigidbody* body = body_.try_get();
    const bool physical = body && body->active_and_enabled() && !body->is_kinematic;
    return status == VehicleStatus::traffic && waypoints.empty() && !physical &&
           (mode_ == Mode::lane || mode_ == Mode::turn);
}

void AiVehicle::put_on_lane(const StreetNetwork& network, int piece, int lane, float along) {
    const StreetNetwork::Piece& p = network.pieces()[static_cast<std::size_t>(piece)];
    piece_ = piece;
    lane_ = next_lane_ = lane;
    along_ = along;
    lateral_ = network.geometry().lane_offset(lane);
    transform().set_position(network.point_on(piece_, along_, lateral_));
    transform().set_rotation(Quat::look_rotation(p.direction));
    face_from_transform();
    aligned_ = true;
    street_speed_ = speed;
    mode_ = Mode::lane;
    choose_turn(network);
}

// Onto the lane nearest it, from where it stands: it drifts across to the
// lane's middle as it drives.
bool AiVehicle::join(const StreetNetwork& network) {
    const Vec3 here = transform().position();
    auto found = network.nearest_lane(here, level(transform().forward()));
    if (!found) found = network.nearest_lane(here, {});
    if (!found) return false;
    const StreetNetwork::Piece& piece = network.pieces()[static_cast<std::size_t>(found->piece)];
    piece_ = found->piece;
    lane_ = found->lane;
    along_ = found->along;
    lateral_ =
        clamp(dot(level(here - network.point_on(piece_, along_, 0)), piece.right), 0, network.geometry().road_half());
    choose_turn(network);
    mode_ = Mode::lane;
    return true;
}

// Where to go at the end of this lane: any street but the one back, unless
// there is no other; the lane that turn needs.
void AiVehicle::choose_turn(const StreetNetwork& network) {
    const StreetNetwork::Piece& piece = network.pieces()[static_cast<std::size_t>(piece_)];
    const auto& leaving = network.junctions()[static_cast<std::size_t>(piece.to)].leaving;
    const int onward = static_cast<int>(leaving.size()) - (leaving.size() > 1 ? 1 : 0);
    int pick = world().service<TrafficRoster>().random().range(0, onward);
    for (int p : leaving)
        if ((p != piece.reverse || leaving.size() == 1) && pick-- == 0) next_piece_ = p;
    const StreetNetwork::Turn turn = network.turn(piece_, next_piece_);
    next_lane_ = network.lane_for(turn, lane_);
    turning_left_ = turn == StreetNetwork::Turn::left || turn == StreetNetwork::Turn::back;
}

float AiVehicle::allowed_speed(TrafficRoster& roster, const StreetNetwork& network) {
    const StreetNetwork::Piece& piece = network.pieces()[static_cast<std::size_t>(piece_)];
    float wanted = speed;
    // slow for the turn ahead and through it
    const bool straight = network.turn(piece_, next_piece_) == StreetNetwork::Turn::straight;
    const float to_turn = mode_ == Mode::lane ? piece.length - along_ : 0;
    if (!straight) wanted = std::min(wanted, std::sqrt(corner_speed * corner_speed + 2 * braking * 0.5f * to_turn));
    const float room = std::min(stop_distance(roster, network), clear_ahead(roster));

    return std::min(wanted, std::sqrt(2 * braking * std::max(0.0f, room)));
}

// How far it may go before it must stand: its stop line when the junction
// ahead holds it, else as far as it looks.
float AiVehicle::stop_distance(TrafficRoster& roster, const StreetNetwork& network) {
    if (mode_ != Mode::lane) return look_ahead;
    const StreetNetwork::Piece& piece = network.pieces()[static_cast<std::size_t>(piece_)];
    const float to_line = piece.length - along_ - half_length - 0.5f;  // its front to the stop line
    // too near and fast to stop, even braking hard: it goes through
    if (street_speed_ > 2 && to_line < street_speed_ * street_speed_ / (4 * braking)) return look_ahead;
    const auto& junction = network.junctions()[static_cast<std::size_t>(piece.to)];
    if (!network.green(piece.to, piece.direction, world().time().time_exact())) return to_line;
    bool held = false;
    // the exit lane is full: it waits rather than stand in the junction. Only
    // what stands in that lane counts; a car waiting beside it, in the lane
    // the other way, would otherwise hold it and be held by it in turn.
    const Vec3 exit = network.lane_start(next_piece_, next_lane_);
    const StreetNetwork::Piece& exit_piece = network.pieces()[static_cast<std::size_t>(next_piece_)];
    roster.near(exit, 2 * half_length + gap, [&](const TrafficRoster::Mover& m) {
        const Vec3 rel = level(m.position - exit);
        if (m.who != this && m.speed < 1 && std::fabs(dot(rel, exit_piece.right)) < network.geometry().lane_width / 2 &&
            std::fabs(dot(rel, exit_piece.direction)) < half_length + m.half_length + gap)
            held = true;
    });
    // another vehicle crosses the junction another way: it waits for it to clear
    const float box = network.geometry().stop_distance();
    roster.near(junction.position, box + half_length, [&](const TrafficRoster::Mover& m) {
        const Vec3 rel = level(m.position - junction.position);
        if (m.who != this && m.in_junction && std::fabs(rel.x) < box && std::fabs(rel.z) < box &&
            dot(m.heading, piece.direction) < 0.7f)
            held = true;
    });
    // a left turn waits for what comes the other way
    if (turning_left_)
        roster.near(junction.position, oncoming_reach, [&](const TrafficRoster::Mover& m) {
            if (m.who == this || m.turning_left || dot(m.heading, piece.direction) > -0.7f) return;
            const Vec3 rel = level(m.position - junction.position);
            const float ahead = dot(rel, piece.direction);
            const bool on_road = std::fabs(dot(rel, piece.right)) < network.geometry().road_half();
            const bool in_junction = ahead < network.geometry().stop_distance();
            if (on_road && ahead > -network.geometry().stop_distance() && ahead < oncoming_reach &&
                (m.speed > 0.5f || in_junction))
                held = true;
        });
    return held ? to_line : look_ahead;
}

// The room left before it touches whatever stands in its path, less its gap.
float AiVehicle::clear_ahead(TrafficRoster& roster) {
    const Vec3 here = transform().position();
    const Vec3 heading = heading_;
    const Vec3 right{heading.z, 0, -heading.x};
    float room = look_ahead;
    held_by_player_ = false;
    const bool crossing = mode_ == Mode::turn;
    roster.near(here + heading * (look_ahead / 2), look_ahead / 2 + half_length, [&](const TrafficRoster::Mover& m) {
        if (m.who == this) return;
        // it came into the junction after this one (or with it, and joined the traffic later): it gives way
        if (crossing && m.in_junction && (m.entered > entered_at_ || (m.entered == entered_at_ && m.order > order_)))
            return;
        const Vec3 rel = level(m.position - here);
        const float ahead = dot(rel, heading);
        if (ahead <= 0) return;
        const Vec3 m_right{m.heading.z, 0, -m.heading.x};
        const float across =
            std::fabs(dot(m.heading, right)) * m.half_length + std::fabs(dot(m_right, right)) * m.half_width;
        const float along =
            std::fabs(dot(m.heading, heading)) * m.half_length + std::fabs(dot(m_right, heading)) * m.half_width;
        if (std::fabs(dot(rel, right)) > half_width + across + side_clearance) return;
        const float before = ahead - half_length - along - gap;
        if (before < room) {
            room = before;
            held_by_player_ = m.player;
        }
    });
    return room;
}

void AiVehicle::advance(const StreetNetwork& network, float metres) {
    const auto& geometry = network.geometry();
    lateral_ = lateral_ + clamp(geometry.lane_offset(next_lane_) - lateral_, -lane_change_speed * frame_time(),
                                lane_change_speed * frame_time());
    while (metres > 0) {
        const StreetNetwork::Piece& piece = network.pieces()[static_cast<std::size_t>(piece_)];
        if (mode_ == Mode::lane) {
            along_ += metres;
            metres = 0;
            if (along_ < piece.length) break;
            metres = along_ - piece.length;
            // into the junction, from the lane it has moved to
            lane_ = next_lane_;
            lateral_ = geometry.lane_offset(lane_);
            const Vec3 p0 = network.point_on(piece_, piece.length, lateral_);
            const Vec3 p1 = network.turn_control(piece_, lane_, next_piece_, next_lane_);
            const Vec3 p2 = network.lane_start(next_piece_, next_lane_);
            turn_length_ = std::max(0.1f, (distance(p0, p1) + distance(p1, p2) + distance(p0, p2)) / 2);
            turn_t_ = 0;
            entered_at_ = world().time().time_exact();
            mode_ = Mode::turn;
        } else {
            turn_t_ += metres / turn_length_;
            metres = 0;
            if (turn_t_ < 1) break;
            metres = (turn_t_ - 1) * turn_length_;
            piece_ = next_piece_;
            lane_ = next_lane_;
            along_ = 0;
            mode_ = Mode::lane;
            choose_turn(network);
        }
    }
}

// Puts the body where the lane or turn has got to, turning it to its path.
void AiVehicle::place(const StreetNetwork& network, float dt) {
    Vec3 at, tangent;
    if (mode_ == Mode::lane) {
        at = network.point_on(piece_, along_, lateral_);
        tangent = network.pieces()[static_cast<std::size_t>(piece_)].direction;
    } else {
        const auto& piece = network.pieces()[static_cast<std::size_t>(piece_)];
        const Vec3 p0 = network.point_on(piece_, piece.length, network.geometry().lane_offset(lane_));
        const Vec3 p1 = network.turn_control(piece_, lane_, next_piece_, next_lane_);
        const Vec3 p2 = network.lane_start(next_piece_, next_lane_);
        at = bezier(p0, p1, p2, turn_t_);
        tangent = bezier_tangent(p0, p1, p2, turn_t_);
    }
    transform().set_position(at);
    // along a lane the path's way stays the same: once turned to it, the body is left so
    if (mode_ == Mode::lane && aligned_) return;
    const Vec3 way = level(tangent);
    if (way.length() < 1e-6f) return;
    transform().set_rotation(rotate_towards(transform().rotation(), Quat::look_rotation(way), steer_rate * dt));
    face_from_transform();
    aligned_ = mode_ == Mode::lane && angle_between(heading_, way) < 0.5f;
}

void AiVehicle::on_collision_enter(const Collision& collision) {
    if (status != VehicleStatus::traffic || !waypoints.empty() || mode_ == Mode::knocked) return;
    const Rigidbody* body = collision.rigidbody;
    if (!body || body->is_kinematic) return;
    const Vec3 push = level(-collision.relative_velocity);
    if (push.length() < knock_min_speed) return;
    knock_velocity_ = push * knock_share;
    const Vec3 heading = level(transform().forward());
    knock_spin_ = (cross(heading, push).y >= 0 ? 1 : -1) * knock_spin;
    knocked_for_ = knocked_seconds;
    street_speed_ = 0;
    mode_ = Mode::knocked;
}

// Knocked: it slides and spins to a stop, kept to the street, then joins a lane again.
void AiVehicle::slide(const StreetNetwork& network, float dt) {
    const float keep = std::exp(-slide_drag * dt);
    Vec3 next = transform().position() + knock_velocity_ * dt;
    // never over the kerb's far side, into what lines the street
    const StreetNetwork::Piece& piece = network.pieces()[static_cast<std::size_t>(piece_)];
    const Vec3 rel = level(next - network.point_on(piece_, 0, 0));
    const float along = dot(rel, piece.direction), across = dot(rel, piece.right);
    const float limit = network.geometry().road_half() + network.geometry().sidewalk_width / 2 - half_width;
    const bool in_junction = along < 0 || along > piece.length;  // wider there: streets leave it every way
    if (!in_junction && std::fabs(across) > limit) next = next - piece.right * (across - clamp(across, -limit, limit));
    transform().set_position(next);
    transform().set_rotation(Quat::angle_axis(knock_spin_ * dt, Vec3::up()) * transform().rotation());
    knock_velocity_ *= keep;
    knock_spin_ *= keep;
    knocked_for_ -= dt;
    if (knocked_for_ <= 0) mode_ = Mode::joining;
}

}  // namespace engine
