/*
 * Checks entering, driving and leaving a vehicle, along with the control mode, the entry panels
 * and the speedometer that go with it. Tests build their own world, feed it touches, keys or axis
 * values, run frames of 0.02 seconds and then read positions, speeds and flags back from the
 * components. Fed input has no effect until a frame runs, so a check on driving follows a step,
 * while checks right after a get-in or get-out call cover what the call does at once. The driving
 * tests share one fixture with a ready car, player and pair of cameras, and the expected numbers
 * follow from its sizes and rates.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_file.h"
#include "engine/core/world.h"
#include "engine/packages/character/character_input.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/packages/vehicles/game_control_manager.h"
#include "engine/packages/vehicles/speedometer.h"
#include "engine/packages/vehicles/vehicle_entry.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"

using namespace engine;

TEST(GameControlManager, PublishesItselfWithTheScenesControlMode) {
    World world;
    // The instance is shared by the whole process, so it has to be empty before this world makes a
    // manager; one left behind by another test would show here.
    EXPECT_FALSE(GameControlManager::instance);
    auto objects = SceneFile::parse(R"({ "objects": [ { "name": "Controls", "components": [
                                         { "class": "GameControlManager", "control_mode": 2 } ] } ] })",
                                    "controls.json")
                       ->build(world);
    auto* built = objects.front()->get_component<GameControlManager>();
    EXPECT_EQ(built->control_mode, GameControlManager::touch_controls);

    // The scene's manager still exists when this second one is added, and the newest takes the
    // slot. Destroying it later leaves the slot empty; it does not fall back to the older manager.
    auto& manager = world.create_object("Manager").add_component<GameControlManager>();
    // An assertion that ends the test, because the next line reads through the instance.
    ASSERT_EQ(GameControlManager::instance.try_get(), &manager);
    EXPECT_EQ(GameControlManager::instance->control_mode, GameControlManager::simple_controls);
    world.destroy_now(manager.object());
    EXPECT_FALSE(GameControlManager::instance) << "the slot empties with its manager";
}

TEST(GameControlManager, TheModeFollowsTheHandsUnlessToldNotTo) {
    World world;
    auto& manager = world.create_object("Controls").add_component<GameControlManager>();
    world.input().feed_touch(0, {100, 100});
    world.step(0.02f);
    EXPECT_EQ(manager.control_mode, GameControlManager::touch_controls);
    world.run_frames(3, 0.02f);
    EXPECT_EQ(manager.control_mode, GameControlManager::touch_controls) << "a finger held still keeps it";
    // The false lifts the finger. With no touch left and no mouse movement the mode stays as it
    // was: it changes on new input, not on the absence of input.
    world.input().feed_touch(0, {100, 100}, false);
    world.run_frames(3, 0.02f);
    EXPECT_EQ(manager.control_mode, GameControlManager::touch_controls) << "until the mouse is used";
    world.input().feed_pointer_position({300, 200});
    world.step(0.02f);
    EXPECT_EQ(manager.control_mode, GameControlManager::simple_controls);

    // With following turned off, a fresh touch under another id must leave the mode alone. 7
    // differs from the touch mode, which the scene test above loads as 2, so an overwrite would
    // show.
    manager.follow_device = false;
    manager.control_mode = 7;
    world.input().feed_touch(1, {10, 10});
    world.step(0.02f);
    EXPECT_EQ(manager.control_mode, 7);
}

namespace {

// Flat ground with its top at y = 0; a car facing +z whose body box (2 wide,
// 1.5 high, 4 long) rides 0.2 above its wheels at the object's origin; a
// player walking beside it, with a trigger child as the game's player has;
// the on-foot and chase cameras.
struct Garage {
    // Declared first because the references below are initialised in order of declaration and
    // their initialisers create objects in this world and add components to them.
    World world;
    SceneObject& ground = world.create_object("Ground");
    SceneObject& player = world.create_object("Player");
    SceneObject& target = world.create_object("Target");
    SceneObject& car = world.create_object("Car");
    SceneObject& seat = world.create_object("Seat");
    SceneObject& eye = world.create_object("GameCamera");
    // Both cameras sit on one object, so the view changes hands by enabling one component and
    // disabling the other. The constructor starts with the on-foot one enabled.
    FollowCamera& on_foot = eye.add_component<FollowCamera>();
    FollowCamera& chase = eye.add_component<FollowCamera>();
    Rigidbody& car_body = car.add_component<Rigidbody>();
    AiVehicle& ai = car.add_component<AiVehicle>();
    DrivableVehicle& vehicle = car.add_component<DrivableVehicle>();

    Garage() {
        block(ground, {0, -0.5f, 0}, {400, 1, 400});
        player.set_tag("Player");
        player.transform().set_position({3, 0, 0});
        player.add_component<Rigidbody>();
        player.add_component<CapsuleCollider>().center = {0, 1, 0};
        player.add_component<CharacterInput>();
        target.set_parent(&player, false);
        target.add_component<BoxCollider>().size = {0.7f, 2, 0.7f};
        // The parked car is kinematic and free of gravity; getting in clears the kinematic flag
        // and getting out sets it again.
        car_body.is_kinematic = true;
        car_body.use_gravity = false;
        auto& shell = car.add_component<BoxCollider>();
        shell.size = {2, 1.5f, 4};
        shell.center = {0, 0.95f, 0};
        ai.status = VehicleStatus::empty_off;
        seat.set_parent(&car);
        // The car stands unrotated at the origin, so this local position is also the seat's place
        // in the world, which is where the seating test expects the player.
        seat.transform().set_local_position({-0.4f, 0.5f, 0});
        on_foot.target = player;
        chase.set_enabled(false);
        vehicle.seat = seat;
        vehicle.on_foot_camera = on_foot;
        vehicle.vehicle_camera = chase;
        // These three rates fix the expected numbers in most driving tests: from rest the car
        // needs 20 / 8 = 2.5 seconds and 25 units to reach top speed, so three seconds of full
        // throttle is enough.
        vehicle.max_speed = 20;
        vehicle.acceleration = 8;
        vehicle.brake = 16;
        world.step(0.02f);
    }
    // The position is the middle of the box and the size its full extent: the ground, 1 high at y
    // = -0.5, has its top at 0.
    SceneObject& block(SceneObject& o, Vec3 position, Vec3 size) {
        o.transform().set_position(position);
        auto& c = o.add_component<BoxCollider>();
        c.size = size;
        c.shape_changed();
        return o;
    }
    SceneObject& wall(Vec3 position, Vec3 size) { return block(world.create_object("Wall"), position, size); }
    // The axes are fed once and hold their values through all the frames, and after the call too,
    // until fed again. Adding 0.5 before the cast rounds to the nearest frame count, so a quotient
    // a hair under 15 does not lose a frame.
    void drive(float throttle, float steering, float seconds) {
        world.input().feed_axis("Vertical", throttle);
        world.input().feed_axis("Horizontal", steering);
        world.run_frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f);
    }
    Vec3 at() const { return car.transform().position(); }
};

}  // namespace

TEST(DrivableVehicle, GettingInSeatsThePlayerAndHandsTheViewToTheChaseCamera) {
    Garage g;
    g.vehicle.get_in();
    EXPECT_TRUE(g.vehicle.driven());
    EXPECT_EQ(g.player.parent(), &g.seat);
    // The player takes over the seat's exact position, although it was standing at x = 3.
    EXPECT_EQ(g.player.transform().position(), (Vec3{-0.4f, 0.5f, 0}));
    EXPECT_TRUE(g.player.active_self()) << "its trigger object still meets the checkpoints";
    EXPECT_TRUE(g.player.get_component<Rigidbody>()->is_kinematic);
    EXPECT_FALSE(g.player.get_component<CharacterInput>()->enabled());
    EXPECT_FALSE(g.player.get_component<CapsuleCollider>()->enabled());
    // Only the player's own capsule is switched off; the child's collider stays on, so the seated
    // player can still be noticed through it.
    EXPECT_TRUE(g.target.get_component<BoxCollider>()->enabled());
    EXPECT_FALSE(g.car_body.is_kinematic);
    EXPECT_FALSE(g.on_foot.enabled());
    EXPECT_TRUE(g.chase.enabled());
    EXPECT_EQ(g.chase.target.try_get(), &g.car);
    EXPECT_EQ(g.ai.status, VehicleStatus::player);

    g.drive(1, 0, 1);
    Vec3 there = g.at();
    EXPECT_GT(there.z, 2);
    EXPECT_NEAR(there.y, 0, 1e-4) << "on its wheels";
    EXPECT_NEAR(g.player.transform().position().z, there.z, 1e-4) << "the seat carries the player";

    // The throttle is still held at 1 here. Getting out has to undo each change made to the
    // player, the body and the cameras, but the status becomes empty_on, not the empty_off it
    // started with.
    g.vehicle.get_out();
    EXPECT_FALSE(g.vehicle.driven());
    EXPECT_EQ(g.player.parent(), nullptr);
    EXPECT_FALSE(g.player.get_component<Rigidbody>()->is_kinematic);
    EXPECT_TRUE(g.player.get_component<CharacterInput>()->enabled());
    EXPECT_TRUE(g.player.get_component<CapsuleCollider>()->enabled());
    EXPECT_TRUE(g.car_body.is_kinematic) << "parked, it is solid to walkers";
    EXPECT_TRUE(g.on_foot.enabled());
    EXPECT_FALSE(g.chase.enabled());
    EXPECT_EQ(g.ai.status, VehicleStatus::empty_on);
    // 1.8 is half the body's width, 1, plus a gap of 0.8, measured from where the car now stands
    // and not from where the player got in.
    EXPECT_NEAR(distance(g.player.transform().position(), there - Vec3{1.8f, 0, 0}), 0, 1e-4) << "on the left";
    EXPECT_NEAR(delta_angle(0, g.player.transform().euler_angles().y), 0, 1e-3) << "facing the car's way";
    g.drive(1, 0, 0.2f);
    EXPECT_NEAR(distance(g.at(), there), 0, 1e-4) << "an empty car is not driven";
}

// What looks for the driven vehicles reads only those got into, in the order
// they were enabled, however the list changed since it was last read.
TEST(DrivableVehicle, TheVehiclesGotIntoFollowGettingInAndOutAndEnabling) {
    Garage g;
    SceneObject& other_car = g.world.create_object("OtherCar");
    DrivableVehicle& other = other_car.add_component<DrivableVehicle>();
    // The second car has no seat of its own and borrows the first one's; the test is about the
    // list, not about where the player ends up.
    other.seat = g.seat;
    auto listed = [&] {
        std::vector<const DrivableVehicle*> out;
        for (const auto& v : DrivableVehicle::got_into(g.world)) out.push_back(v.try_get());
        return out;
    };
    EXPECT_TRUE(listed().empty());
    g.vehicle.get_in();
    EXPECT_EQ(listed(), (std::vector<const DrivableVehicle*>{&g.vehicle}));
    g.vehicle.get_out();
    EXPECT_TRUE(listed().empty());
    // Got into in the opposite order to their enabling, so a list kept in order of getting in
    // would fail the next check.
    other.get_in();
    g.vehicle.get_in();
    EXPECT_EQ(listed(), (std::vector<const DrivableVehicle*>{&g.vehicle, &other})) << "in the order of all()";
    g.vehicle.set_enabled(false);
    EXPECT_EQ(listed(), (std::vector<const DrivableVehicle*>{&other}));
    // No second get_in is needed: being disabled hides the vehicle from the list but does not end
    // its being driven. Enabling moves it behind the other one.
    g.vehicle.set_enabled(true);
    EXPECT_EQ(listed(), (std::vector<const DrivableVehicle*>{&other, &g.vehicle})) << "enabled again, it comes last";
}

TEST(DrivableVehicle, ThrottleBrakeAndReverseFollowTheirRates) {
    struct Case {
        const char* what;
        float throttle, seconds;
        float speed;  // after the full-throttle start below
    };
    // Worked from 20 at the start: coasting loses 16 / 4 = 4 in a second and braking 16. In the
    // last case the car stops after 20 / 16 = 1.25 seconds, which leaves 2.75 to reach the reverse
    // limit.
    const Case cases[] = {
        {"accelerates at 8", 1, 1, 8},
        {"held at the top speed", 1, 4, 20},
        {"rolls to a stop at a quarter of the brake", 0, 1, 20 - 4},
        {"brakes at 16", -1, 1, 20 - 16},
        {"then reverses, at most at 6", -1, 4, -6},
    };
    for (const Case& c : cases) {
        Garage g;
        g.vehicle.get_in();
        // The first case alone starts from rest, since it measures the acceleration itself.
        if (c.throttle != 1 || c.seconds != 1) g.drive(1, 0, 3);  // at 20
        g.drive(c.throttle, 0, c.seconds);
        EXPECT_NEAR(g.vehicle.speed(), c.speed, 0.05f) << c.what;
    }
}

TEST(DrivableVehicle, SteersOnlyWhileMovingAndReversesTheOtherWay) {
    struct Case {
        float throttle;
        float yaw_sign;  // of the heading change under full right steering
    };
    for (Case c : {Case{1, 1}, Case{-1, -1}, Case{0, 0}}) {
        Garage g;
        g.vehicle.get_in();
        g.drive(c.throttle, 1, 1);
        // The signed difference from 0 makes a left turn negative, where the raw angle could read
        // close to 360.
        float yaw = delta_angle(0, g.car.transform().euler_angles().y);
        if (c.yaw_sign == 0)
            EXPECT_EQ(yaw, 0) << "a car standing still does not turn";
        else
            EXPECT_GT(yaw * c.yaw_sign, 5) << "throttle " << c.throttle;
    }
}

// Out of a hard turn at speed the car slides a little sideways, and the slide
// dies away.
TEST(DrivableVehicle, AFastTurnSlidesALittleAndGripsAgain) {
    Garage g;
    g.vehicle.get_in();
    g.drive(1, 0, 3);
    g.drive(1, 1, 0.5f);
    Vec3 v = g.car_body.velocity;
    // The part of the velocity along the car's own right axis; a car with perfect grip would have
    // none.
    float sideways = std::fabs(dot(v, g.car.transform().right()));
    EXPECT_GT(sideways, 0.3f);
    // At 20 units a second this allows a slide of less than 4, so the car still goes mainly where
    // it points.
    EXPECT_LT(sideways, 0.2f * v.length());
    g.drive(1, 0, 1);
    EXPECT_LT(std::fabs(dot(g.car_body.velocity, g.car.transform().right())), 0.01f);
}

// Head on into walls down to a tenth of a unit thick, at the top speed: the
// car stops against the near face and loses its speed.
TEST(DrivableVehicle, AWallStopsTheCarAndIsNeverDrivenThrough) {
    for (float thickness : {3.0f, 0.5f, 0.1f}) {
        Garage g;
        // At 40 units a second the car covers 0.8 in a frame, eight times the thinnest wall, so a
        // check of the end position alone could step right over it.
        g.vehicle.max_speed = 40;
        g.vehicle.acceleration = 80;
        g.wall({0, 1, 30}, {6, 2, thickness});
        g.vehicle.get_in();
        g.drive(1, 0, 2);
        // The object's origin is 2 behind the nose, so with the wall 3 thick the near face is at
        // 28.5 and the car rests at 26.5. It gets there in about a second and is pushed against
        // the wall for the remainder.
        EXPECT_NEAR(g.at().z, 30 - thickness / 2 - 2, 0.05f) << "thickness " << thickness;
        EXPECT_NEAR(g.vehicle.speed(), 0, 1) << "thickness " << thickness;
    }
}

TEST(DrivableVehicle, DrivesUpAKerbButNotUpAStep) {
    struct Case {
        float height;
        bool climbed;
    };
    // The kerb of 0.3 is higher than the 0.2 gap under the body, so the box would strike it unless
    // the car is lifted over. The step of 1 has to stop the nose at z = 20, leaving the origin at
    // 18.
    for (Case c : {Case{0.3f, true}, Case{1, false}}) {
        Garage g;
        g.wall({0, c.height / 2, 60}, {10, c.height, 80});  // its edge at z = 20
        g.vehicle.get_in();
        g.drive(1, 0, 3);
        if (c.climbed) {
            EXPECT_GT(g.at().z, 25);
            EXPECT_NEAR(g.at().y, c.height, 1e-3);
        } else {
            EXPECT_NEAR(g.at().z, 18, 0.05f);
            EXPECT_NEAR(g.at().y, 0, 1e-3);
        }
    }
}

TEST(DrivableVehicle, DrivenOffAnEdgeItFallsToTheGroundBelow) {
    Garage g;
    g.world.destroy(g.ground);
    // The upper slab ends at z = 5 with its top at 0, and the lower one has its top at -5. The car
    // passes the edge after about 1.1 seconds, which leaves 1.4 to fall and land.
    g.wall({0, -0.5f, 0}, {10, 1, 10});
    g.wall({0, -5.5f, 0}, {100, 1, 100});
    g.vehicle.get_in();
    g.drive(1, 0, 2.5f);
    EXPECT_GT(g.at().z, 10);
    EXPECT_NEAR(g.at().y, -5, 1e-3);
}

// The way out of the left door blocked by a wall, then the right one too.
TEST(DrivableVehicle, GettingOutFindsAClearSideOnTheGround) {
    struct Case {
        std::vector<Vec3> walls;  // 1 thick, 10 long along z, 3 high
        Vec3 place;
    };
    // The places are tried in the order left, right, behind. A wall at x = -2 fills -2.5 to -1.5
    // and so covers the spot at -1.8; behind is half the length, 2, plus the same gap of 0.8.
    const Case cases[] = {
        {{}, {-1.8f, 0, 0}},
        {{{-2, 1.5f, 0}}, {1.8f, 0, 0}},
        {{{-2, 1.5f, 0}, {2, 1.5f, 0}}, {0, 0, -2.8f}},
    };
    for (const Case& c : cases) {
        Garage g;
        for (Vec3 w : c.walls) g.wall(w, {1, 3, 10});
        g.vehicle.get_in();
        g.vehicle.get_out();
        EXPECT_NEAR(distance(g.player.transform().position(), c.place), 0, 1e-4)
            << ::testing::PrintToString(g.player.transform().position());
    }
}

TEST(DrivableVehicle, GettingInWithNobodyToSeatIsAnError) {
    World world;
    // This world has no player, and the vehicle has no seat set. The throw must come before the
    // vehicle counts as driven, or it would be left driven by nobody.
    auto& vehicle = world.create_object("Car").add_component<DrivableVehicle>();
    EXPECT_THROW(vehicle.get_in(), MissingReference);
    EXPECT_FALSE(vehicle.driven());
}

// Two cars, the player walking past them; the entry offers the nearest in
// reach, seats the player there and swaps the panels.
TEST(VehicleEntry, OffersTheNearestVehicleInReachAndSeatsThePlayerThere) {
    Garage g;
    SceneObject& other = g.world.create_object("OtherCar");
    other.transform().set_position({6, 0, 0});
    auto& shell = other.add_component<BoxCollider>();
    shell.size = {2, 1.5f, 4};
    other.add_component<DrivableVehicle>();
    auto& entry = g.world.create_object("Entry").add_component<VehicleEntry>();
    SceneObject& get_in = g.world.create_object("GetIn");
    SceneObject& foot = g.world.create_object("FootPanel");
    SceneObject& driving = g.world.create_object("DrivingPanel");
    entry.player = g.player;
    entry.get_in_button = get_in;
    entry.on_foot_panel = foot;
    entry.driving_panel = driving;
    entry.on_foot_camera = g.on_foot;
    entry.vehicle_camera = g.chase;
    // Straight ahead of the first car, whose nose is at z = 2, so 6 units clear of it and out of
    // reach of both.
    g.player.transform().set_position({0, 0, 8});
    g.world.step(0.02f);
    EXPECT_FALSE(get_in.active_self());
    EXPECT_FALSE(driving.active_self());

    g.player.transform().set_position({3.6f, 0, 1});  // 1.6 from the car, 1.4 from the other
    g.world.step(0.02f);
    EXPECT_TRUE(get_in.active_self());
    EXPECT_EQ(entry.offered(), other.get_component<DrivableVehicle>());
    // The cars stand at x = 0 and x = 6, so moving from 3.6 to 2.4 crosses the midpoint and the
    // offer changes to the first car.
    g.player.transform().set_position({2.4f, 0, 1});
    g.world.step(0.02f);
    EXPECT_EQ(entry.offered(), &g.vehicle);

    entry.get_in();
    g.world.step(0.02f);
    EXPECT_EQ(entry.driving(), &g.vehicle);
    EXPECT_EQ(g.chase.target.try_get(), &g.car);
    EXPECT_FALSE(get_in.active_self()) << "no offer while driving";
    EXPECT_FALSE(foot.active_self());
    EXPECT_TRUE(driving.active_self());

    // The panels are swapped inside the call, so they are checked without a step; the button comes
    // back only once a frame has looked for vehicles in reach again.
    entry.get_out();
    EXPECT_EQ(entry.driving(), nullptr);
    EXPECT_FALSE(g.vehicle.driven());
    EXPECT_TRUE(foot.active_self());
    EXPECT_FALSE(driving.active_self());
    g.world.step(0.02f);
    EXPECT_TRUE(get_in.active_self()) << "standing beside it again";
}

// Driven by the keys into a wall (head on, at an angle, up a kerb into a
// facade, into a thin post off its middle) and held there: S takes the car
// back out within two seconds.
TEST(DrivableVehicle, ReverseByKeysGetsOutOfAWallAtOnce) {
    struct Case {
        const char* what;
        Vec3 wall_at, wall_size;
        float wall_yaw;
        float kerb;  // a sidewalk this high from z = 14 on, or 0
    };
    // The post spans x from 0.4 to 1.2 and the car -1 to 1, so it meets only the right part of the
    // nose.
    const Case cases[] = {
        {"head on", {0, 1.5f, 20}, {20, 3, 1}, 0, 0},
        {"at 30 degrees", {0, 1.5f, 20}, {80, 3, 1}, 30, 0},
        {"up a kerb", {0, 1.5f, 20}, {20, 3, 1}, 0, 0.15f},
        {"a post off the middle", {0.8f, 2, 20}, {0.8f, 4, 0.8f}, 0, 0},
    };
    for (const Case& c : cases) {
        Garage g;
        g.vehicle.max_speed = 32;
        g.vehicle.acceleration = 11;
        g.vehicle.reverse_speed = 8;
        g.vehicle.brake = 26;
        SceneObject& wall = g.wall(c.wall_at, c.wall_size);
        wall.transform().set_rotation(Quat::euler(0, c.wall_yaw, 0));
        // Centred at 34 and 40 long, the sidewalk runs from z = 14 to 54, so the car is already on
        // it when it meets the wall at 20.
        if (c.kerb > 0) g.wall({0, c.kerb / 2, 34}, {40, c.kerb, 40});
        g.vehicle.get_in();
        auto& keys = g.world.input();
        keys.feed_key("w", true);
        // Four seconds. Head on, the nose reaches the wall's face at 19.5 in about 1.8, so the car
        // is held there for more than two.
        g.world.run_frames(200, 0.02f);
        keys.feed_key("w", false);
        const Vec3 pinned = g.at();
        // Ends the test if the car is not held, since moving away afterwards would then prove
        // nothing about getting free.
        ASSERT_LT(std::fabs(g.vehicle.speed()), 3) << c.what << ": held against it";
        keys.feed_key("s", true);
        g.world.run_frames(100, 0.02f);
        keys.feed_key("s", false);
        EXPECT_GT(distance(g.at(), pinned), 3)
            << c.what << ": from " << to_string(pinned) << " to " << to_string(g.at());
    }
}

// Full lock held at a steady speed: the wheel takes a moment to turn, and the
// car turns fastest at a third of its top speed, less than half as fast at the
// top speed, slowly near a standstill.
TEST(DrivableVehicle, SteeringFollowsTheKeysSmoothlyAndEasesWithSpeed) {
    struct Case {
        float throttle;          // of max_speed 20
        float degrees_a_second;  // once the wheel is over
    };
    // A part throttle holds that share of the top speed: a third of 20 is about 6.7 units a second
    // at 70 degrees, the full 20 gives 31.5 degrees and a speed of 2 gives 42.
    for (Case c : {Case{1.0f / 3, 70}, Case{1, 70 * 0.45f}, Case{0.1f, 70 * 0.6f}}) {
        Garage g;
        g.vehicle.get_in();
        g.drive(c.throttle, 0, 3);
        const float before = g.car.transform().euler_angles().y;
        g.drive(c.throttle, 1, 0.1f);
        // In the first tenth of a second a wheel already at full lock would turn the car 7 degrees
        // at the 70 rate; the limit here is 60 per cent of that, 4.2.
        EXPECT_LT(delta_angle(before, g.car.transform().euler_angles().y), 0.1f * c.degrees_a_second * 0.6f)
            << "the wheel is still turning";
        // Gives the wheel time to reach full lock, so the half second measured next is at a steady
        // rate.
        g.drive(c.throttle, 1, 0.3f);
        const float from = g.car.transform().euler_angles().y;
        g.drive(c.throttle, 1, 0.5f);
        EXPECT_NEAR(delta_angle(from, g.car.transform().euler_angles().y) / 0.5f, c.degrees_a_second, 4)
            << "throttle " << c.throttle;
    }
}

// A bike's body leans into a fast turn, no further than max_lean, and comes
// upright on the straight and when the rider gets off.
TEST(DrivableVehicle, ABikeLeansIntoItsTurns) {
    Garage g;
    SceneObject& body = g.world.create_object("Body");
    body.set_parent(&g.car);
    g.vehicle.lean_object = body;
    g.vehicle.max_lean = 30;
    g.vehicle.get_in();
    g.drive(1, 0, 3);
    g.drive(1, 1, 1);
    // The body is a child of the car, so its local roll holds the lean alone, without the car's
    // heading. Negative is to the right.
    const float roll = delta_angle(0, body.transform().local_euler_angles().z);
    EXPECT_LT(roll, -10) << "into a right turn";
    EXPECT_GE(roll, -30.01f);
    g.drive(1, -1, 2);
    EXPECT_GT(delta_angle(0, body.transform().local_euler_angles().z), 10) << "into a left turn";
    g.drive(1, 0, 1);
    EXPECT_NEAR(delta_angle(0, body.transform().local_euler_angles().z), 0, 0.5f);
    // Leaned over again just before getting off. No frame runs in between, so get_out itself has
    // to set the body upright.
    g.drive(1, 1, 1);
    g.vehicle.get_out();
    EXPECT_NEAR(delta_angle(0, body.transform().local_euler_angles().z), 0, 1e-3f);
}

TEST(Speedometer, ReadsTheDrivenVehiclesSpeedInKilometresAnHour) {
    Garage g;
    SceneObject& dial = g.world.create_object("Speedometer");
    Text& reading = dial.add_component<Text>();
    dial.add_component<Speedometer>().text = reading;
    g.world.step(0.02f);
    EXPECT_EQ(reading.text, "0 km/h") << "nothing driven";
    g.vehicle.get_in();
    g.drive(0.5f, 0, 3);  // 10 units a second
    EXPECT_EQ(reading.text, "36 km/h");
    // Reversing at 6 units a second is 6 * 3.6 = 21.6, shown rounded to 22 and without a sign.
    g.drive(-1, 0, 3);
    EXPECT_EQ(reading.text, "22 km/h") << "backwards at 6";
    g.vehicle.get_out();
    // The text is rewritten during a frame, so it needs one to notice that nothing is driven any
    // more.
    g.world.step(0.02f);
    EXPECT_EQ(reading.text, "0 km/h");
}
