#include "engine/packages/traffic/pedestrian.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/packages/traffic/traffic_roster.h"

namespace engine {

static const Registration<Pedestrian> registration("Pedestrian", [](auto& c) {
    c.field("speed", &Pedestrian::speed, package_checks::not_negative);
    c.field("keep_clear", &Pedestrian::keep_clear, package_checks::not_negative);
    c.field("step_aside", &Pedestrian::step_aside, package_checks::not_negative);
});

namespace {

constexpr float own_side = 0.8f;       // walkers keep to a place of their own within this of the middle
constexpr float aside_speed = 2;       // sideways, units per second
constexpr float turn_rate = 360;       // degrees per second
constexpr float stop_distance = 0.9f;  // it walks no nearer the player than this, straight on
constexpr float in_the_way = 1.2f;     // the player this near its line is in its way
constexpr float hurry = 1.5f;          // over a crossing it walks this much faster
constexpr float kerb_room = 0.2f;      // it keeps this far inside the sidewalk's edges

Vec3 level(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void Pedestrian::on_enable() {
    world().service<TrafficRoster>().add(*this);
    walk_ = -1;
}

void Pedestrian::on_disable() { world().service<TrafficRoster>().remove(*this); }

void Pedestrian::on_physics_step() {
    TrafficRoster& roster = world().service<TrafficRoster>();
    const StreetNetwork& network = roster.network();
    if (network.walks().empty() || (walk_ < 0 && !join(network))) return;
    const float dt = frame_time();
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
    transform().set_position(from_ + direction_ * std::min(along_, walk->length) + right * (side_ + aside_));
    if (!facing_) {  // turning to the new way, then left alone
        const Quat wanted = Quat::look_rotation(direction_);
        transform().set_rotation(rotate_towards(transform().rotation(), wanted, turn_rate * dt));
        facing_ = angle_between(transform().forward(), direction_) < 0.5f;
    }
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
