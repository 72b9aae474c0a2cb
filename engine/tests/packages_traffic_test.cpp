/*
 * Exercises two sides of the traffic: the manager's search for the player, and AI vehicles driving
 * round their waypoints. Worlds are built in memory and advanced by hand in frames of 0.02
 * seconds. The manager tests change objects between steps and read the player reference back
 * afterwards, so what is checked is the work done during a step. The vehicle tests share a loop
 * that steps until the car is near a chosen corner. The status field decides whether the traffic
 * moves a car, and the last test shows a player's driving writing that same field.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/error.h"
#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/packages/vehicles/drivable_vehicle.h"

using namespace engine;

namespace {

// The tag is what makes this object the player. The default name does not match the search by
// name, so a test that uses it proves the search by tag. The world owns the object, and the
// reference is good only until the object is destroyed.
SceneObject& player_at(World& world, Vec3 position, const char* name = "Hero") {
    SceneObject& p = world.create_object(name);
    p.set_tag("Player");
    p.transform().set_position(position);
    return p;
}

}  // namespace

TEST(TrafficManager, KeepsItsPlayerReferenceAtThePlayer) {
    World world;
    TrafficManager& manager = world.create_object("Traffic").add_component<TrafficManager>();
    EXPECT_EQ(TrafficManager::instance.try_get(), &manager);
    world.step(0.02f);
    EXPECT_FALSE(manager.player) << "nobody is tagged Player yet";

    SceneObject& first = player_at(world, {5, 0, 5});
    world.step(0.02f);
    ASSERT_EQ(manager.player.try_get(), &first);
    first.transform().set_position({40, 1, -3});
    world.step(0.02f);
    // The player was moved after it had been found, so the manager has to give its present place
    // and not the one where it was picked up.
    EXPECT_EQ(manager.player_position(), (Vec3{40, 1, -3}));

    // Seated players are hidden children of their seat and still count.
    first.set_active(false);
    world.step(0.02f);
    EXPECT_EQ(manager.player.try_get(), &first);

    world.destroy(first);
    // Destroyed objects leave as the frame ends, so this step makes sure the first player is gone
    // before its successor is created.
    world.step(0.02f);
    SceneObject& second = player_at(world, {-7, 0, 2});
    world.step(0.02f);
    EXPECT_EQ(manager.player.try_get(), &second) << "a respawned player is taken up again";
}

TEST(TrafficManager, FindsThePlayerByNameAndKeepsOneTheSceneGave) {
    World world;
    SceneObject& named = world.create_object("Player");
    SceneObject& given = world.create_object("Marker");
    // The tag is taken off again before the first step, so no object carries it and the search has
    // to fall back on the name.
    player_at(world, {1, 0, 0}, "Tagged").set_tag("Untagged");
    auto& manager = world.create_object("Traffic").add_component<TrafficManager>();
    world.step(0.02f);
    EXPECT_EQ(manager.player.try_get(), &named);

    // Stands for a reference set in the scene. The tagged player created next would win a fresh
    // search, but a reference that still holds an object must not be replaced.
    manager.player = given;
    player_at(world, {0, 0, 0});
    world.step(0.02f);
    EXPECT_EQ(manager.player.try_get(), &given);
}

// A search that found nobody is not repeated every frame, yet every way a
// player can appear is found in the frame it appears.
TEST(TrafficManager, FindsAPlayerThatAppearsAfterAFruitlessSearch) {
    // The function makes a player appear in its own way and returns the object the manager should
    // then hold. The stranger is already in the world, untagged, while the earlier searches fail.
    struct Case {
        const char* what;
        std::function<SceneObject&(World&, SceneObject& stranger)> appear;
    };
    const Case cases[] = {
        {"created",
         [](World& w, SceneObject&) -> SceneObject& {
             return player_at(w, {1, 0, 0});
         }},
        {"activated",
         [](World& w, SceneObject&) -> SceneObject& {
             SceneObject& p = player_at(w, {1, 0, 0});
             p.set_active(false);
             // A frame passes with the object inactive, so that its activation, not its creation,
             // is the last change before the manager looks again.
             w.step(0.02f);
             p.set_active(true);
             return p;
         }},
        {"retagged",
         [](World&, SceneObject& s) -> SceneObject& {
             s.set_tag("Player");
             return s;
         }},
        {"renamed",
         [](World&, SceneObject& s) -> SceneObject& {
             s.set_name("Player");
             return s;
         }},
    };
    for (const Case& c : cases) {
        World world;
        auto& manager = world.create_object("Traffic").add_component<TrafficManager>();
        SceneObject& stranger = world.create_object("Stranger");
        world.run_frames(3, 0.02f);
        ASSERT_FALSE(manager.player) << c.what;
        SceneObject& appeared = c.appear(world, stranger);
        // Exactly one step is allowed; a manager that only searched again every few frames would
        // fail here.
        world.step(0.02f);
        EXPECT_EQ(manager.player.try_get(), &appeared) << c.what;
    }
}

TEST(TrafficManager, CountsAreTheScenesToAdjust) {
    World world;
    auto& manager = world.create_object("Traffic").add_component<TrafficManager>();
    manager.vehicle_count = 12;
    manager.pedestrian_count = 30;
    world.run_frames(3, 0.02f);
    TrafficManager::instance->vehicle_count -= 1;
    TrafficManager::instance->pedestrian_count += 1;
    EXPECT_EQ(manager.vehicle_count, 11);
    EXPECT_EQ(manager.pedestrian_count, 31);
}

namespace {

// A car on a square loop of four waypoints ten units apart, starting at the
// first corner and heading for the second.
struct Loop {
    World world;
    std::vector<SceneObject*> corners;
    // Member order matters: the car is made from the world and the vehicle from the car, so each
    // has to be declared after what it uses.
    SceneObject& car = world.create_object("Car");
    AiVehicle& ai = car.add_component<AiVehicle>();

    Loop() {
        const Vec3 places[] = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}, {10, 0, 0}};
        for (Vec3 p : places) {
            SceneObject& w = world.create_object("Waypoint");
            w.transform().set_position(p);
            corners.push_back(&w);
            ai.waypoints.emplace_back(w);
        }
        // At 10 units a second a frame covers 0.2, so a side of the square takes about 50 frames,
        // well within the 200 that reaches allows by default.
        ai.speed = 10;
        ai.turn_speed = 360;
        ai.next = 1;
    }
    // Runs until the car comes within reach of `corner`; false if it never does.
    bool reaches(int corner, int max_frames = 200) {
        for (int i = 0; i < max_frames; ++i) {
            world.step(0.02f);
            // Checked after every step, because the car drives on once it has arrived. The corner
            // asked for must still exist, since the list holds plain pointers.
            if (distance(car.transform().position(), corners[corner]->transform().position()) <= ai.arrive_distance)
                return true;
        }
        return false;
    }
};

}  // namespace

TEST(AiVehicle, DrivesRoundItsLoopAtTrafficStatus) {
    Loop loop;
    // Each call goes on from where the last one left the car, so a missed leg ends the test at
    // once.
    ASSERT_TRUE(loop.reaches(1));
    ASSERT_TRUE(loop.reaches(2));
    ASSERT_TRUE(loop.reaches(3));
    ASSERT_TRUE(loop.reaches(0)) << "after the last waypoint comes the first";
    ASSERT_TRUE(loop.reaches(1));
    EXPECT_NEAR(loop.car.transform().position().y, 0, 1e-5);
}

TEST(AiVehicle, StandsAtEveryOtherStatus) {
    for (VehicleStatus status : {VehicleStatus::empty_off, VehicleStatus::empty_on, VehicleStatus::player}) {
        Loop loop;
        loop.ai.status = status;
        // One second, in which a car in traffic would have covered about ten units.
        loop.world.run_frames(50, 0.02f);
        EXPECT_EQ(loop.car.transform().position(), Vec3{}) << static_cast<int>(status);
        EXPECT_EQ(loop.ai.next, 1);

        loop.ai.status = VehicleStatus::traffic;  // handed back to the traffic
        EXPECT_TRUE(loop.reaches(1)) << static_cast<int>(status);
    }
}

TEST(AiVehicle, SkipsWaypointsThatAreGone) {
    Loop loop;
    // The vehicle's list still has an entry for this corner, so the car has to pass over it and
    // make straight for the next one.
    loop.world.destroy(*loop.corners[1]);
    EXPECT_TRUE(loop.reaches(2));

    Loop empty;
    empty.ai.waypoints.clear();
    empty.world.run_frames(10, 0.02f);
    EXPECT_EQ(empty.car.transform().position(), Vec3{});
}

TEST(AiVehicle, StatusIsReadAsANumberOrANameAndNothingElse) {
    World world;
    // The text goes into the JSON as it is, so the caller picks the type: 3 arrives as a number,
    // while a name has to bring its own quotes.
    auto read = [&](const char* status) {
        std::string text = R"({ "objects": [ { "name": "Car", "components": [ { "class": "AiVehicle", "status": )" +
                           std::string(status) + " } ] } ] }";
        auto objects = SceneFile::parse(text, "cars.json")->build(world);
        return objects.front()->get_component<AiVehicle>()->status;
    };
    EXPECT_EQ(read("0"), VehicleStatus::empty_off);
    EXPECT_EQ(read("3"), VehicleStatus::player);
    EXPECT_EQ(read("\"traffic\""), VehicleStatus::traffic);
    // Two numbers outside the range, one that is not whole, a name that no status has, and a value
    // of the wrong type.
    for (const char* bad : {"4", "-1", "2.5", "\"parked\"", "true"}) {
        try {
            read(bad);
            ADD_FAILURE() << bad << " was taken";
        } catch (const DataError& e) {
            // The message has to name both the file and the field, so that whoever wrote the scene
            // can find the mistake.
            EXPECT_NE(std::string(e.what()).find("cars.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("status"), std::string::npos) << e.what();
        }
    }
}

TEST(AiVehicle, ThePlayerDrivingTakesTheCarFromTheTraffic) {
    Loop loop;
    auto& drivable = loop.car.add_component<DrivableVehicle>();
    // The vehicle is given no player, so get_in has to find this one by itself.
    SceneObject& player = player_at(loop.world, {3, 0, 0});
    loop.world.step(0.02f);
    drivable.get_in();
    EXPECT_EQ(loop.ai.status, VehicleStatus::player);
    Vec3 parked = loop.car.transform().position();
    loop.world.run_frames(20, 0.02f);
    Vec3 now = loop.car.transform().position();
    // There is no ground in this world, so height is left out and only movement along x and z
    // counts.
    EXPECT_EQ((Vec3{now.x, 0, now.z}), (Vec3{parked.x, 0, parked.z})) << "no throttle, and the traffic keeps off";
    drivable.get_out();
    // The status does not go back to traffic, so the AI leaves the car where the player left it.
    EXPECT_EQ(loop.ai.status, VehicleStatus::empty_on);
    EXPECT_TRUE(player.active_self());
}
