#include <gtest/gtest.h>

#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/packages/vehicles/game_control_manager.h"

using namespace engine;

TEST(GameControlManager, PublishesItselfWithTheScenesControlMode) {
    World world;
    EXPECT_FALSE(GameControlManager::instance);
    auto objects = SceneFile::parse(R"({ "objects": [ { "name": "Controls", "components": [
                                         { "class": "GameControlManager", "control_mode": 2 } ] } ] })",
                                    "controls.json")
                       ->build(world);
    auto* built = objects.front()->get_component<GameControlManager>();
    EXPECT_EQ(built->control_mode, GameControlManager::touch_controls);

    auto& manager = world.create_object("Manager").add_component<GameControlManager>();
    ASSERT_EQ(GameControlManager::instance.try_get(), &manager);
    EXPECT_EQ(GameControlManager::instance->control_mode, GameControlManager::simple_controls);
    world.destroy_now(manager.object());
    EXPECT_FALSE(GameControlManager::instance) << "the slot empties with its manager";
}

namespace {

// A car facing +z with a seat, a chase camera object and the on-foot camera.
struct Garage {
    World world;
    SceneObject& player = world.create_object("Player");
    SceneObject& car = world.create_object("Car");
    SceneObject& seat = world.create_object("Seat");
    SceneObject& car_camera = world.create_object("CarCamera");
    FollowCamera& on_foot = world.create_object("GameCamera").add_component<FollowCamera>();
    DrivableVehicle& vehicle = car.add_component<DrivableVehicle>();

    Garage() {
        player.set_tag("Player");
        player.transform().set_position({3, 0, 0});
        seat.set_parent(&car);
        seat.transform().set_local_position({-0.4f, 0.5f, 0});
        car_camera.set_active(false);
        on_foot.target = player;
        vehicle.seat = seat;
        vehicle.on_foot_camera = on_foot;
        vehicle.vehicle_camera = car_camera;
        world.step(0.02f);
    }
    void drive(float throttle, float steering, int frames) {
        world.input().feed_axis("Vertical", throttle);
        world.input().feed_axis("Horizontal", steering);
        world.run_frames(frames, 0.02f);
    }
};

}  // namespace

TEST(DrivableVehicle, GettingInSeatsAndHidesThePlayerAndSwapsTheCameras) {
    Garage g;
    g.vehicle.get_in();
    EXPECT_TRUE(g.vehicle.driven());
    EXPECT_EQ(g.player.parent(), &g.seat);
    EXPECT_EQ(g.player.transform().position(), (Vec3{-0.4f, 0.5f, 0}));
    EXPECT_FALSE(g.player.active_self());
    EXPECT_FALSE(g.on_foot.enabled());
    EXPECT_TRUE(g.car_camera.active_self());

    g.drive(1, 0, 50);
    Vec3 there = g.car.transform().position();
    EXPECT_GT(there.z, 2);
    EXPECT_EQ(g.player.transform().position().z, there.z) << "the seat carries the player";

    g.vehicle.get_out();
    EXPECT_FALSE(g.vehicle.driven());
    EXPECT_EQ(g.player.parent(), nullptr);
    EXPECT_TRUE(g.player.active_self());
    EXPECT_TRUE(g.on_foot.enabled());
    EXPECT_FALSE(g.car_camera.active_self());
    EXPECT_NEAR(distance(g.player.transform().position(), there - Vec3{2, 0, 0}), 0, 1e-4) << "put down on the left";
    g.drive(1, 0, 10);
    EXPECT_EQ(g.car.transform().position(), there) << "an empty car is not driven";
}

TEST(DrivableVehicle, SteersOnlyWhileMovingAndReversesTheOtherWay) {
    struct Case {
        float throttle;
        float yaw_sign;  // of the heading change under full right steering
    };
    for (Case c : {Case{1, 1}, Case{-1, -1}, Case{0, 0}}) {
        Garage g;
        g.vehicle.get_in();
        g.drive(c.throttle, 1, 50);
        float yaw = delta_angle(0, g.car.transform().euler_angles().y);
        if (c.yaw_sign == 0) EXPECT_EQ(yaw, 0) << "a car standing still does not turn";
        else EXPECT_GT(yaw * c.yaw_sign, 5) << "throttle " << c.throttle;
    }
}

TEST(DrivableVehicle, GettingInWithNobodyToSeatIsAnError) {
    World world;
    auto& vehicle = world.create_object("Car").add_component<DrivableVehicle>();
    EXPECT_THROW(vehicle.get_in(), MissingReference);
    EXPECT_FALSE(vehicle.driven());
}
