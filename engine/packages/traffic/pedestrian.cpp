#include "engine/packages/traffic/pedestrian.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/packages/traffic/traffic_roster.h"
#include "engine/packages/vehicles/drivable_vehicle.h"

namespace engine {

static const Registration<Pedestrian> registration("Pedestrian", [](auto& c) {
    c.field("speed", &Pedestrian::speed, package_checks::not_negative);
    c.field("keep_clear", &Pedestrian::keep_clear, package_checks::not_negative);
    c.field("step_aside", &Pedestrian::step_aside, package_checks::not_negative);
    c.field("look_ahead", &Pedestrian::look_ahead, package_checks::not_negative);
    c.field("dodge_speed", &Pedestrian::dodge_speed, package_checks::not_negative);
    c.field("down_seconds", &Pedestrian::down_seconds, package_checks::not_negative);
    c.op(
        "knocked", +[](Pedestrian& p) { return p.knocked(); });
});

namespace {

constexpr float own_side = 0.8f;       // walkers keep to a place of their own within this of the middle
constexpr float aside_speed = 2;       // sideways, units per second
constexpr float turn_rate = 360;       // degrees per second
constexpr float stop_distance = 0.9f;  // it walks no nearer the player than this, straight on
constexpr float in_the_way = 1.2f;     // the player this near its line is in its way
constexpr float hurry = 1.5f;          // over a crossing it walks this much faster
constexpr float kerb_room = 0.2f;      // it keeps this far inside the sidewalk's edges
constexpr float body_middle = 0.9f;    // above its feet
constexpr float body_radius = 0.3f;    // a car's body nearer its middle than this hits it
constexpr float clearance = 0.7f;      // it keeps this far beside a car's side
constexpr float walking_pace = 2;      // a car slower than this pushes it aside rather than knock it over
constexpr float furthest_dodge = 4;    // off its place
constexpr float still = 0.3f;          // a car slower than this it walks round, as anything standing
constexpr float fall_seconds = 0.3f, rise_seconds = 0.6f;

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void Pedestrian::on_enable() {
    world().service<TrafficRoster>().add(*this);
    walk_ = -1;
    off_way_ = {};
    knocked_for_ = -1;
}

void Pedestrian::on_disable() { world().service<TrafficRoster>().remove(*this); }

void Pedestrian::on_physics_step() {
    const float dt = frame_time();
    if (knocked()) {
        lie(dt);
        return;
    }
    walk(dt);
    watch_cars(place_ + off_way_, dt);
    if (knocked()) return;
    transform().set_position(place_ + off_way_);
    if (!facing_) {  // turning to the new way, then left alone
        const Quat wanted = Quat::look_rotation(direction_);
        transform().set_rotation(rotate_towards(transform().rotation(), wanted, turn_rate * dt));
        facing_ = angle_between(transform().forward(), direction_) < 0.5f;
    }
}

// Along its sidewalk, into place_; without sidewalks it stands where it is put.
void Pedestrian::walk(float dt) {
    TrafficRoster& roster = world().service<TrafficRoster>();
    const StreetNetwork& network = roster.network();
    if (network.walks().empty() || (walk_ < 0 && !join(network))) {
        place_ = transform().position() - off_way_;
        return;
    }
    const StreetNetwork::Walk* walk = &network.walks()[static_cast<std::size_t>(walk_)];
    if (along_ >= walk->length) {
        choose_walk(network, forward_ ? walk->b : walk->a);
        walk = &network.walks()[static_cast<std::size_t>(walk_)];
    }
    const Vec3 right{direction_.z, 0, -direction_.x};
    if (waiting_)
        waiting_ = !network.walk_signal(*walk, world().time().time_exact());
    else
        along_ += speed * (walk->crossing ? hurry : 1) * dt *
                  avoid_player(from_ + direction_ * along_ + right * (side_ + aside_), right, dt);
    place_ = from_ + direction_ * std::min(along_, walk->length) + right * (side_ + aside_);
}

// Out of the way of the cars the player drives, or knocked over by one.
void Pedestrian::watch_cars(Vec3 here, float dt) {
    bool in_a_way = false;
    for (const Ref<DrivableVehicle>& ref : DrivableVehicle::got_into(world())) {
        const DrivableVehicle* car = ref.try_get();
        if (!car || !car->driven()) continue;
        const float speed = car->speed();
        const Vec3 middle = here + Vec3::up() * body_middle;
        const Vec3 way = level(car->transform().forward()).normalized() * (speed < 0 ? -1.0f : 1.0f);
        // where the body will be after this step's travel, so that it is never inside the walker
        const Vec3 met = middle - way * (std::fabs(speed) * dt);
        if (std::fabs(speed) > walking_pace &&
            std::min(car->distance_to(middle), car->distance_to(met)) < body_radius) {
            knock(*car, here);
            return;
        }
        const Vec3 right{way.z, 0, -way.x};
        const Vec3 rel = level(here - car->transform().position());
        const Vec3 half = car->half_size();
        const float ahead = dot(rel, way) - half.z, across = dot(rel, right);
        const bool beside = std::fabs(across) < half.x + clearance;
        const bool coming = ahead > -2 * half.z && ahead < std::fabs(speed) * look_ahead + clearance;
        if (beside && std::fabs(speed) > still && (coming || car->distance_to(middle) < clearance)) {
            in_a_way = true;
            off_way_ += right * ((across >= 0 ? 1.0f : -1.0f) * dodge_speed * dt);
        }
    }
    if (off_way_.length() > furthest_dodge) off_way_ = off_way_.normalized() * furthest_dodge;
    if (!in_a_way) off_way_ = move_towards(off_way_, Vec3{}, speed * dt);
}

// Out of the car's body at once, then thrown on along the ground as it falls.
void Pedestrian::knock(const DrivableVehicle& car, Vec3 here) {
    const float speed = car.speed();
    const Vec3 way = level(car.transform().forward()).normalized();
    const Vec3 right{way.z, 0, -way.x};
    const float across = dot(level(here - car.transform().position()), right);
    const float side = across >= 0 ? 1.0f : -1.0f;
    off_way_ += right * (side * std::max(car.half_size().x + clearance - std::fabs(across), 0.0f));
    thrown_ = right * (side * std::min(std::fabs(speed) * 0.5f, 8.0f)) + way * (speed * 0.3f);
    Vec3 fall = thrown_.length_squared() > 1e-6f ? thrown_.normalized() : way;
    fall_axis_ = Vec3{fall.z, 0, -fall.x};  // tipping about it takes the head along `fall`
    knocked_for_ = 0;
    transform().set_position(place_ + off_way_);
}

// Falling, lying and getting up again, facing its way; then it walks back.
void Pedestrian::lie(float dt) {
    knocked_for_ += dt;
    off_way_ += thrown_ * dt;
    thrown_ = thrown_ * std::exp(-4 * dt);
    const float t = knocked_for_;
    float lean = 90;
    if (t < fall_seconds)
        lean = 90 * t / fall_seconds;
    else if (t > fall_seconds + down_seconds)
        lean = 90 * std::max(0.0f, 1 - (t - fall_seconds - down_seconds) / rise_seconds);
    if (t >= fall_seconds + down_seconds + rise_seconds) {
        knocked_for_ = -1;
        thrown_ = {};
        facing_ = false;
        lean = 0;
    }
    transform().set_position(place_ + off_way_);
    transform().set_rotation(Quat::angle_axis(lean, fall_axis_) * Quat::look_rotation(direction_));
}

void Pedestrian::set_walk(const StreetNetwork& network, int walk, bool forward) {
    walk_ = walk;
    forward_ = forward;
    const StreetNetwork::Walk& w = network.walks()[static_cast<std::size_t>(walk)];
    from_ = network.corners()[static_cast<std::size_t>(forward ? w.a : w.b)].position;
    const Vec3 to = network.corners()[static_cast<std::size_t>(forward ? w.b : w.a)].position;
    direction_ = level(to - from_).normalized();
    facing_ = false;
}

// Onto the stretch of sidewalk nearest it, walking the way it faces.
bool Pedestrian::join(const StreetNetwork& network) {
    const auto place = network.nearest_walk(transform().position(), transform().forward());
    if (!place) return false;
    set_walk(network, place->walk, place->forward);
    along_ = place->along;
    side_ = world().service<TrafficRoster>().random().range(-own_side, own_side);
    aside_ = 0;
    waiting_ = false;
    return true;
}

// At a corner: on along any other stretch (back only from a dead end), and
// at a crossing with lights, wait for the walk signal.
void Pedestrian::choose_walk(const StreetNetwork& network, int corner) {
    const auto& walks = network.corners()[static_cast<std::size_t>(corner)].walks;
    const int onward = static_cast<int>(walks.size()) - (walks.size() > 1 ? 1 : 0);
    int pick = world().service<TrafficRoster>().random().range(0, onward), next = walk_;
    for (int w : walks)
        if ((w != walk_ || walks.size() == 1) && pick-- == 0) next = w;
    const StreetNetwork::Walk& w = network.walks()[static_cast<std::size_t>(next)];
    set_walk(network, next, w.a == corner);
    along_ = 0;
    waiting_ = !network.walk_signal(w, world().time().time_exact());
}

// Steps aside from a player in its way and slows, or stops short of one
// straight ahead; the share of its speed it keeps.
float Pedestrian::avoid_player(Vec3 here, Vec3 right, float dt) {
    float wanted = 0, pace = 1;
    const TrafficManager* traffic = TrafficManager::instance.try_get();
    if (traffic && traffic->player) {
        const Vec3 rel = level(traffic->player_position() - here);
        const float ahead = dot(rel, direction_), across = dot(rel, right);
        if (ahead > -0.5f && ahead < keep_clear && std::fabs(across) < in_the_way + step_aside) {
            wanted = (across > 0 ? -1.0f : 1.0f) * step_aside;
            pace = 0.5f;
            if (ahead > 0 && ahead < stop_distance && std::fabs(across - aside_) < in_the_way) pace = 0;
        }
    }
    aside_ += clamp(wanted - aside_, -aside_speed * dt, aside_speed * dt);
    const float room = world().service<TrafficRoster>().network().geometry().sidewalk_width / 2 - kerb_room;
    aside_ = clamp(side_ + aside_, -room, room) - side_;
    return pace;
}

}  // namespace engine
