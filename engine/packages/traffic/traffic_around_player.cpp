/*
 * Brings distant traffic cars into a ring around the player, one attempt per interval. The physics
 * step counts the time, asks far_car() for a candidate and hands it to place_near(), which draws
 * random places until one passes its tests or the tries run out. Both work on the TrafficRoster's
 * vehicles, streets and random source.
 */
#include "engine/packages/traffic/traffic_around_player.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/packages/traffic/traffic_roster.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

static const Registration<TrafficAroundPlayer> registration("TrafficAroundPlayer", [](auto& c) {
    c.field("radius", &TrafficAroundPlayer::radius, package_checks::not_negative);
    c.field("nearest", &TrafficAroundPlayer::nearest, package_checks::not_negative);
    c.field("every", &TrafficAroundPlayer::every, package_checks::not_negative);
    c.field("room", &TrafficAroundPlayer::room, package_checks::not_negative);
    c.op(
        "gathered", +[](TrafficAroundPlayer& t) { return t.gathered(); });
});

namespace {

constexpr int tries = 6;        // places tried for one car
constexpr float car_reach = 3;  // around a car's place, what a camera must not see
constexpr float car_height = 2;

float flat_distance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.length(); }

// Tests a box 6 wide, 6 deep and 2 high based at the place, so that a car does not appear with one
// end inside a camera's view.
bool seen(const World& world, Vec3 at) {
    const Bounds b{at - Vec3{car_reach, 0, car_reach}, at + Vec3{car_reach, car_height, car_reach}};
    for (const Camera* camera : Camera::all(world))
        if (camera->sees(b)) return true;
    return false;
}

bool drawn(const SceneObject& o) {
    for (const Renderer* r : o.get_components<Renderer>())
        if (r->is_visible()) return true;
    return false;
}

}  // namespace

void TrafficAroundPlayer::on_physics_step() {
    waited_ += frame_time();
    if (waited_ < every) return;
    // Cleared before the checks below, so an attempt that fails also waits the full interval
    // before the next.
    waited_ = 0;
    const TrafficManager* manager = TrafficManager::instance.try_get();
    if (!manager || !manager->player) return;
    auto& roster = world().service<TrafficRoster>();
    const StreetNetwork& network = roster.network();
    if (network.empty()) return;
    const Vec3 player = manager->player_position();
    if (AiVehicle* car = far_car(player); car && place_near(*car, network, player)) ++gathered_;
}

// The next car, in turn, that is far, unseen and free to go.
AiVehicle* TrafficAroundPlayer::far_car(Vec3 player) {
    const auto& cars = world().service<TrafficRoster>().vehicles();
    // With 5 cars and next_ at 3 the order is 3, 4, 0, 1, 2; if car 0 is taken, next_ becomes 1.
    // The turn moves on even when place_near() then fails, so a car that cannot be placed does not
    // hold up the others.
    for (std::size_t k = 0; k < cars.size(); ++k) {
        AiVehicle* car = cars[(next_ + k) % cars.size()];
        if (!car->on_the_streets() || flat_distance(car->transform().position(), player) <= radius ||
            drawn(car->object()))
            continue;
        next_ = (next_ + k + 1) % cars.size();
        return car;
    }
    return nullptr;
}

bool TrafficAroundPlayer::place_near(AiVehicle& car, const StreetNetwork& network, Vec3 player) {
    auto& roster = world().service<TrafficRoster>();
    Random& random = roster.random();
    for (int t = 0; t < tries; ++t) {
        const float angle = random.range(0.0f, 360.0f) * deg_to_rad;
        const float reach = random.range(nearest, radius);
        const Vec3 aim = player + Vec3{std::cos(angle) * reach, 0, std::sin(angle) * reach};
        const auto lane = network.nearest_lane(aim, {});
        if (!lane) continue;
        const auto& piece = network.pieces()[static_cast<std::size_t>(lane->piece)];
        // A piece shorter than the car would turn the clamp's range below upside down. With
        // half_length 2 on a piece of 50, along stays within 2 to 48.
        if (piece.length < 2 * car.half_length) continue;
        const float along = clamp(lane->along, car.half_length, piece.length - car.half_length);
        const Vec3 at = network.point_on(lane->piece, along, network.geometry().lane_offset(lane->lane));
        // Snapping to a lane can carry the place away from the aim, so the distance is measured
        // again.
        const float from_player = flat_distance(at, player);
        if (from_player < nearest || from_player > radius || seen(world(), at)) continue;
        bool crowded = false;
        // near() visits whole cells, so movers beyond room turn up too and need the exact
        // distance. The car's own entry is no obstacle to its move.
        roster.near(at, room, [&](const TrafficRoster::Mover& m) {
            if (m.who != &car && flat_distance(m.position, at) < room) crowded = true;
        });
        if (crowded) continue;
        car.put_on_lane(network, lane->piece, lane->lane, along);
        return true;
    }
    return false;
}

}  // namespace engine
