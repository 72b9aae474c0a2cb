// Traffic on the streets of junctions: the network's lanes, turns, lights and
// sidewalks; vehicles that keep to their lanes and their distance, stop for
// lights and the player and are knocked by a car; walkers on the sidewalks.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/traffic/pedestrian.h"
#include "engine/packages/traffic/street_network.h"
#include "engine/packages/traffic/traffic_around_player.h"
#include "engine/packages/traffic/traffic_junction.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/packages/traffic/traffic_roster.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

using namespace engine;

namespace {

constexpr float spacing = 60;  // between neighbouring junctions
constexpr float dt = 0.02f;
const StreetGeometry sizes;

// Three by three junctions: streets along x and z, the middle row and column
// meeting at junctions with lights, the corners without.
struct Grid {
    World world;
    TrafficManager& manager = world.create_object("Traffic").add_component<TrafficManager>();
    SceneObject& player = world.create_object("Player");
    std::vector<TrafficJunction*> junctions;

    Grid() {
        player.set_tag("Player");
        player.transform().set_position({-500, 0, -500});
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                SceneObject& o = world.create_object("Junction");
                o.transform().set_position({column * spacing, 0, row * spacing});
                junctions.push_back(&o.add_component<TrafficJunction>());
            }
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column) {
                TrafficJunction& j = *junctions[static_cast<std::size_t>(row * 3 + column)];
                if (column < 2) j.streets.emplace_back(*junctions[static_cast<std::size_t>(row * 3 + column + 1)]);
                if (row < 2) j.streets.emplace_back(*junctions[static_cast<std::size_t>((row + 1) * 3 + column)]);
            }
        world.step(dt);
    }

    AiVehicle& car(Vec3 at, float yaw, float speed = 10) {
        SceneObject& o = world.create_object("Car");
        o.transform().set_position(at);
        o.transform().set_rotation(Quat::euler(0, yaw, 0));
        o.add_component<Rigidbody>().is_kinematic = true;
        o.add_component<BoxCollider>().size = {2, 1.5f, 4.4f};
        AiVehicle& ai = o.add_component<AiVehicle>();
        ai.speed = speed;
        return ai;
    }
};

// How far p lies right of the centre line of the nearest street, along x or z,
// and whether p is out of every street's corridor.
float off_centre(Vec3 p, Vec3 heading) {
    const float to_z_line = p.x - std::round(p.x / spacing) * spacing;  // streets along z
    const float to_x_line = p.z - std::round(p.z / spacing) * spacing;  // streets along x
    if (std::fabs(heading.z) > std::fabs(heading.x)) return heading.z > 0 ? to_z_line : -to_z_line;
    return heading.x > 0 ? -to_x_line : to_x_line;
}

bool in_a_corridor(Vec3 p) {
    const float to_z_line = std::fabs(p.x - std::round(p.x / spacing) * spacing);
    const float to_x_line = std::fabs(p.z - std::round(p.z / spacing) * spacing);
    return std::min(to_z_line, to_x_line) <= sizes.road_half() + sizes.sidewalk_width && p.x > -12 && p.z > -12 &&
           p.x < 2 * spacing + 12 && p.z < 2 * spacing + 12;
}

Vec3 heading_of(const SceneObject& o) {
    Vec3 f = o.transform().forward();
    return Vec3{f.x, 0, f.z}.normalized();
}

}  // namespace

TEST(StreetNetwork, LanesTurnsLightsAndSidewalksOfTheJunctions) {
    const StreetNetwork net({{0, 0, 0}, {60, 0, 0}, {60, 0, 60}, {120, 0, 0}, {60, 0, -60}, {90, 0, 40}},
                            {{0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 0}, {2, 5}, {0, 0}}, sizes);
    // the repeated and the slanting street and the street to itself are left out
    ASSERT_EQ(net.pieces().size(), 8u);
    const StreetNetwork::Piece& east = net.pieces()[0];
    EXPECT_EQ(east.direction, (Vec3{1, 0, 0}));
    EXPECT_EQ(east.right, (Vec3{0, 0, -1})) << "driving east, the right is to the south";
    EXPECT_FLOAT_EQ(east.length, 60 - 2 * sizes.stop_distance());
    EXPECT_EQ(net.lane_start(0, 1), (Vec3{sizes.stop_distance(), 0, -sizes.lane_offset(1)}));
    EXPECT_EQ(net.pieces()[east.reverse].direction, (Vec3{-1, 0, 0}));

    const int north = 2, onward = 4, south = 6;  // leaving junction 1
    EXPECT_EQ(net.turn(0, north), StreetNetwork::Turn::left);
    EXPECT_EQ(net.turn(0, south), StreetNetwork::Turn::right);
    EXPECT_EQ(net.turn(0, onward), StreetNetwork::Turn::straight);
    EXPECT_EQ(net.turn(0, 1), StreetNetwork::Turn::back);
    EXPECT_EQ(net.lane_for(StreetNetwork::Turn::right, 0), 1) << "right from the outer lane";
    EXPECT_EQ(net.lane_for(StreetNetwork::Turn::left, 1), 0) << "left from the inner lane";
    EXPECT_EQ(net.lane_for(StreetNetwork::Turn::straight, 1), 1);

    auto place = net.nearest_lane({30, 0, 4}, {-1, 0, 0});
    ASSERT_TRUE(place);
    EXPECT_EQ(net.pieces()[place->piece].direction, (Vec3{-1, 0, 0})) << "the lane heading its way";
    EXPECT_EQ(place->lane, 1);

    // four streets meet at junction 1: lights, the streets along x and z taking turns with a clear time between
    ASSERT_TRUE(net.junctions()[1].lights);
    EXPECT_FALSE(net.junctions()[0].lights);
    int both = 0, neither = 0;
    for (double t = 0; t < 60; t += 0.25) {
        const bool x = net.green(1, {1, 0, 0}, t), z = net.green(1, {0, 0, 1}, t);
        both += x && z;
        neither += !x && !z;
    }
    EXPECT_EQ(both, 0);
    EXPECT_GT(neither, 0);
    EXPECT_TRUE(net.green(0, {1, 0, 0}, 3) && net.green(0, {0, 0, 1}, 3)) << "no lights, always green";

    // walkers: four corners a junction, each street's two sides, a crossing over each street leaving a junction
    EXPECT_EQ(net.corners().size(), 24u);
    int crossings = 0, sides = 0;
    for (const auto& w : net.walks()) (w.crossing ? crossings : sides) += 1;
    EXPECT_EQ(crossings, 8) << "an end of every street";
    EXPECT_EQ(sides, 2 * 4 + 4 * 6 - 8);
}

TEST(StreetTraffic, VehiclesKeepToTheirLanesThroughTheJunctionsAndDriveOn) {
    Grid grid;
    std::vector<AiVehicle*> cars;
    for (int k = 0; k < 5; ++k) cars.push_back(&grid.car({sizes.lane_offset(1), 0, 12.0f + 8 * k}, 0));
    float travelled = 0;
    for (int frame = 0; frame < 60 * 50; ++frame) {
        std::vector<Vec3> before;
        for (auto* c : cars) before.push_back(c->transform().position());
        grid.world.step(dt);
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 p = cars[i]->transform().position();
            travelled += distance(p, before[i]);
            ASSERT_TRUE(in_a_corridor(p)) << "car " << i << " left the streets at " << to_string(p);
            // away from the junctions it is in the right half of the road
            const bool in_junction = std::fabs(p.x - std::round(p.x / spacing) * spacing) < sizes.stop_distance() &&
                                     std::fabs(p.z - std::round(p.z / spacing) * spacing) < sizes.stop_distance();
            if (!in_junction && cars[i]->street_speed() > 1) {
                EXPECT_GT(off_centre(p, heading_of(cars[i]->object())), 0.5f) << "car " << i << " at " << to_string(p);
            }
            // never into the car ahead
            for (std::size_t j = 0; j < cars.size(); ++j) {
                if (j == i) continue;
                ASSERT_GT(distance(p, cars[j]->transform().position()), 2.0f) << i << " and " << j;
            }
        }
    }
    EXPECT_GT(travelled / cars.size(), 60 * 3) << "each drove on through the junctions, a minute's worth";
}

TEST(StreetTraffic, AVehicleStopsShortOfThePlayerHonksAndDrivesOnWhenThePlayerGoes) {
    Grid grid;
    // northbound on the middle column's street; the player on the line between its two lanes, in the way of both
    AiVehicle& car = grid.car({spacing + sizes.lane_offset(1), 0, 12}, 0);
    AudioSource& horn = car.object().add_component<AudioSource>();
    horn.play_on_wake = false;
    car.horn = horn;
    grid.player.transform().set_position({spacing + sizes.lane_width, 0, 30});
    grid.world.run_frames(250, dt);
    const float stood = car.transform().position().z;
    EXPECT_LT(stood, 30 - car.half_length - car.gap + 0.3f) << "it keeps its gap to the player";
    EXPECT_GT(stood, 20);
    EXPECT_LT(car.street_speed(), 0.1f);
    EXPECT_EQ(horn.play_count(), 2) << "it sounded its horn, and again three seconds on";
    grid.player.transform().set_position({-500, 0, -500});
    grid.world.run_frames(200, dt);
    EXPECT_GT(car.transform().position().z, stood + 5);
    EXPECT_EQ(horn.play_count(), 2) << "not at a clear road";
}

TEST(StreetTraffic, ARedLightHoldsAVehicleAtItsStopLineUntilGreen) {
    Grid grid;
    const StreetNetwork& net = grid.world.service<TrafficRoster>().network();
    const Vec3 north{0, 0, 1};
    const int middle = 4;
    auto now = [&] { return grid.world.time().time_exact(); };
    while (net.green(middle, north, now()) || net.green(middle, north, now() + 6)) grid.world.step(dt);
    const float line = spacing - sizes.stop_distance();
    AiVehicle& car = grid.car({spacing + sizes.lane_offset(1), 0, line - 20}, 0);
    while (!net.green(middle, north, now())) grid.world.step(dt);
    const float front = car.transform().position().z + car.half_length;
    EXPECT_LT(car.street_speed(), 0.1f) << "it has just set off";
    EXPECT_LT(front, line + 0.1f) << "from the stop line";
    EXPECT_GT(front, line - 2);
    grid.world.run_frames(150, dt);
    EXPECT_GT(car.transform().position().z, line + 5) << "and drove on at green";
}

TEST(StreetTraffic, WhatStandsHoldsATurnOnlyFromTheExitLaneItStandsIn) {
    // Eastbound on the bottom row to the corner junction (2 * spacing, 0), whose
    // only way on is a left turn into the inner northbound lane. The player
    // stands just past the north street's stop line, in that exit lane or in
    // the southbound lane beside it, where a car waiting for its own turn stands.
    const float corner = 2 * spacing, past_line = sizes.stop_distance() + 2.7f;
    struct Case {
        const char* where;
        float standing_x;
        bool held;
    };
    for (const Case& c : {Case{"in the exit lane", corner + sizes.lane_offset(0), true},
                          Case{"beside it, the other way", corner - sizes.lane_offset(0), false}}) {
        Grid grid;
        grid.player.transform().set_position({c.standing_x, 0, past_line});
        AiVehicle& turning = grid.car({corner - 30, 0, -sizes.lane_offset(0)}, 90);
        grid.world.run_frames(50 * 12, dt);
        const Vec3 p = turning.transform().position();
        if (c.held)
            EXPECT_LT(p.x + turning.half_length, corner - sizes.stop_distance() + 0.1f)
                << c.where << ": it waits at the line";
        else
            EXPECT_GT(p.z, 20) << c.where << ": it turned and drove on north, at " << to_string(p);
    }
}

TEST(StreetTraffic, ACarThatRunsIntoTrafficKnocksItAndItDrivesOnFromALane) {
    Grid grid;
    AiVehicle& car = grid.car({sizes.lane_offset(1), 0, 25}, 0, 0);  // standing on its lane
    grid.world.run_frames(5, dt);
    const Vec3 hit = car.transform().position();
    // the player's car comes from the west at speed
    SceneObject& rammer = grid.world.create_object("Rammer");
    rammer.transform().set_position(hit + Vec3{-3.5f, 0, 0});
    Rigidbody& body = rammer.add_component<Rigidbody>();
    body.use_gravity = false;
    body.velocity = {15, 0, 0};
    rammer.add_component<BoxCollider>().size = {2, 1.5f, 4};
    grid.world.run_frames(10, dt);
    grid.world.destroy(rammer);
    EXPECT_TRUE(car.knocked());
    grid.world.run_frames(50, dt);
    const Vec3 slid = car.transform().position();
    EXPECT_GT(slid.x - hit.x, 1) << "pushed the way it was hit";
    EXPECT_LE(slid.x, sizes.road_half() + sizes.sidewalk_width) << "but not off the street";
    EXPECT_GT(angle_between(heading_of(car.object()), {0, 0, 1}), 10) << "and spun";
    car.speed = 8;
    grid.world.run_frames(50 * 10, dt);
    EXPECT_FALSE(car.knocked());
    EXPECT_GT(car.street_speed(), 1) << "driving again";
    EXPECT_GT(off_centre(car.transform().position(), heading_of(car.object())), 0.5f);
}

TEST(StreetTraffic, ARecycledVehicleComesBackOnALane) {
    Grid grid;
    // where a recycling slot brings one back: a unit up, a little off the lane
    AiVehicle& car = grid.car({sizes.lane_offset(0) + 0.8f, 1, 30}, 10);
    grid.world.run_frames(50 * 2, dt);
    const Vec3 p = car.transform().position();
    EXPECT_NEAR(p.y, 0, 1e-4) << "on the road";
    const float off = off_centre(p, heading_of(car.object()));
    const bool in_a_lane = std::fabs(off - sizes.lane_offset(0)) < 0.2f || std::fabs(off - sizes.lane_offset(1)) < 0.2f;
    EXPECT_TRUE(in_a_lane) << "at " << to_string(p);
}

TEST(StreetTraffic, WalkersKeepToTheSidewalksWaitForTheSignalAndStepAside) {
    Grid grid;
    std::vector<Pedestrian*> walkers;
    for (int k = 0; k < 8; ++k) {
        SceneObject& o = grid.world.create_object("Walker");
        o.transform().set_position({spacing + sizes.sidewalk_middle(), 0, 15.0f + 4 * k});
        walkers.push_back(&o.add_component<Pedestrian>());
    }
    const StreetNetwork& net = grid.world.service<TrafficRoster>().network();
    const Vec3 middle{spacing, 0, spacing};
    // on the road of a street along x, just outside the middle junction
    auto over_x_street = [&](Vec3 p) {
        const Vec3 rel = p - middle;
        return std::fabs(rel.z) < sizes.road_half() && std::fabs(rel.x) > sizes.road_half() &&
               std::fabs(rel.x) < sizes.stop_distance() + 2;
    };
    std::vector<bool> was_over(walkers.size(), false);
    int crossed = 0;
    for (int frame = 0; frame < 50 * 120; ++frame) {
        grid.world.step(dt);
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            const Vec3 p = walkers[i]->transform().position();
            const float to_z_line = std::fabs(p.x - std::round(p.x / spacing) * spacing);
            const float to_x_line = std::fabs(p.z - std::round(p.z / spacing) * spacing);
            const bool on_sidewalk =
                std::fabs(std::min(to_z_line, to_x_line) - sizes.sidewalk_middle()) < sizes.sidewalk_width / 2;
            const bool on_crossing =
                std::max(to_z_line, to_x_line) < sizes.sidewalk_middle() + sizes.sidewalk_width / 2;
            ASSERT_TRUE(on_sidewalk || on_crossing) << to_string(p);
            const bool over = over_x_street(p);
            if (over && !was_over[i]) {
                ++crossed;
                EXPECT_FALSE(net.green(4, {1, 0, 0}, grid.world.time().time_exact()))
                    << "a walker stepped in front of traffic that had green";
            }
            was_over[i] = over;
        }
    }
    EXPECT_GT(crossed, 0) << "nobody crossed there; the check saw nothing";

    // the player in the way of a walker mid-street: it steps aside, and never walks into the player
    SceneObject& o = grid.world.create_object("Walker");
    o.transform().set_position({spacing + sizes.sidewalk_middle(), 0, 30});
    Pedestrian& w = o.add_component<Pedestrian>();
    grid.world.run_frames(10, dt);
    const Vec3 at = w.transform().position();
    const Vec3 ahead = heading_of(w.object());
    grid.player.transform().set_position(at + ahead * 2.0f);
    float nearest = INFINITY, most_aside = 0;
    for (int frame = 0; frame < 100; ++frame) {
        grid.world.step(dt);
        const Vec3 rel = w.transform().position() - grid.player.transform().position();
        nearest = std::min(nearest, Vec3{rel.x, 0, rel.z}.length());
        most_aside = std::max(most_aside, std::fabs(dot(rel, Vec3{ahead.z, 0, -ahead.x})));
    }
    EXPECT_GT(nearest, 0.8f);
    EXPECT_GT(most_aside, 1.0f) << "it went round the player";
}

// The player drives along a sidewalk at a walker on it, slowly and fast: the
// walker jumps out of the way of a car it sees coming, and one too fast to
// dodge knocks it over and clear; it gets up again. At no step is it inside
// the car's body.
TEST(StreetTraffic, AWalkerIsNeverDrivenThroughAndGetsUpWhenKnockedOver) {
    struct Case {
        const char* what;
        float speed, start;  // the car's, and how far short of the walker it starts
        bool knocked;
    };
    const Case cases[] = {
        {"seen coming", 10, 30, false},
        {"too fast to dodge", 30, 6, true},
        {"creeping into it", 1.5f, 6, false},
    };
    for (const Case& c : cases) {
        Grid grid;
        SceneObject& ground = grid.world.create_object("Ground");
        ground.transform().set_position({60, -0.5f, 60});
        ground.add_component<BoxCollider>().size = {400, 1, 400};
        ground.get_component<BoxCollider>()->shape_changed();
        const float x = spacing + sizes.sidewalk_middle();
        SceneObject& o = grid.world.create_object("Walker");
        o.transform().set_position({x, 0, 30});
        Pedestrian& walker = o.add_component<Pedestrian>();
        walker.speed = 0;  // it stands on its place
        SceneObject& car = grid.world.create_object("Car");
        car.transform().set_position({x, 0, 30 - c.start});
        car.add_component<Rigidbody>().is_kinematic = true;
        auto& shell = car.add_component<BoxCollider>();
        shell.size = {2, 1.5f, 4};
        shell.center = {0, 0.95f, 0};
        auto& vehicle = car.add_component<DrivableVehicle>();
        vehicle.max_speed = c.speed;
        vehicle.acceleration = 200;
        grid.world.step(dt);
        vehicle.get_in();
        grid.world.input().feed_axis("Vertical", 1);
        bool knocked = false, through = false;
        const int frames = static_cast<int>((c.start + 8) / c.speed / dt) + 20;
        for (int frame = 0; frame < frames; ++frame) {
            grid.world.step(dt);
            knocked = knocked || walker.knocked();
            through = through || vehicle.distance_to(o.transform().position() + Vec3::up() * 0.9f) == 0;
        }
        ASSERT_GT(car.transform().position().z, 31) << c.what << ": the car went past";
        EXPECT_FALSE(through) << c.what;
        EXPECT_EQ(knocked, c.knocked) << c.what;
        grid.world.input().feed_axis("Vertical", 0);
        grid.world.run_frames(200, dt);
        EXPECT_FALSE(walker.knocked()) << c.what << ": up again";
        EXPECT_GT(dot(o.transform().up(), Vec3::up()), 0.99f) << c.what;
        EXPECT_LT(distance(o.transform().position(), {x, 0, 30}), 4.5f) << c.what << ": back near its place";
    }
}

// Cars far from the player are brought to lanes near the player, one at a
// time, out of every camera's sight; one a camera sees stays where it is.
TEST(TrafficAroundPlayer, BringsFarCarsOntoLanesNearThePlayerUnseen) {
    Grid grid;
    grid.player.transform().set_position({0, 0, 0});
    auto& around = grid.world.create_object("Around").add_component<TrafficAroundPlayer>();
    around.radius = 60;
    around.nearest = 20;
    around.every = 0.2f;
    std::vector<AiVehicle*> far;
    for (float z : {70.0f, 90.0f, 110.0f}) far.push_back(&grid.car({2 * spacing + sizes.lane_offset(1), 0, z}, 0));
    far.push_back(&grid.car({100, 0, 2 * spacing - sizes.lane_offset(1)}, 270));
    AiVehicle& watched = grid.car({2 * spacing + sizes.lane_offset(0), 0, 40}, 0, 0);
    watched.object().add_component<Renderer>().size = {2, 1.5f, 4.4f};
    SceneObject& eye = grid.world.create_object("Camera");
    eye.transform().set_position({2 * spacing + sizes.lane_offset(0), 3, 30});  // looking north, away from the player
    eye.add_component<Camera>();
    grid.world.run_frames(10, dt);
    const Vec3 watched_at = watched.transform().position();

    grid.world.run_frames(150, dt);  // three seconds
    EXPECT_GE(around.gathered(), 4) << "each far one, and again any that drove off far";
    for (const AiVehicle* car : far) {
        const Vec3 p = car->transform().position();
        EXPECT_LT((Vec3{p.x, 0, p.z}.length()), 60 + 3 * 10) << "near the player, driven on a little: " << to_string(p);
        const float off = off_centre(p, heading_of(car->object()));
        EXPECT_TRUE(car->in_junction() || std::fabs(off - sizes.lane_offset(0)) < 0.2f ||
                    std::fabs(off - sizes.lane_offset(1)) < 0.2f)
            << "in a lane at " << to_string(p);
        EXPECT_FALSE(eye.get_component<Camera>()->sees({p - Vec3{2, 0, 2}, p + Vec3{2, 2, 2}}));
    }
    EXPECT_EQ(watched.transform().position(), watched_at) << "seen, it stays";
}
