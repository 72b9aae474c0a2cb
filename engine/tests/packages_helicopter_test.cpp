/*
 * Flies a helicopter through frames of 0.02 seconds and checks where it ends up, which way it
 * points and how its rotor turns. Axis values fed to the world's input hold until they are fed
 * again, so a test sets the stick once and runs many frames. Helipad starts with the controller
 * and the spinner switched off; Airfield adds a body, landing gear, ground and a roof. The
 * controller takes its yaw from the heading when it is enabled, so a test sets the heading first.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/packages/helicopter/landing_gear.h"
#include "engine/packages/helicopter/rotor_spinner.h"
#include "engine/packages/joystick/on_screen_joystick.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

struct Helipad {
    World world;
    SceneObject& heli = world.create_object("Heli");
    SceneObject& rotor = world.create_object("Rotor");
    HelicopterController& flight = heli.add_component<HelicopterController>();
    RotorSpinner& spinner = heli.add_component<RotorSpinner>();

    Helipad() {
        rotor.set_parent(&heli);
        // Heading 90 is not the controller's starting yaw of 0, so a test can tell whether the
        // heading has been read.
        heli.transform().set_euler_angles({0, 90, 0});
        flight.set_enabled(false);
        spinner.set_enabled(false);
        world.step(0.02f);
    }
};

}  // namespace

TEST(HelicopterController, TurnsItsYawFromTheAxesOnlyWhileEnabled) {
    Helipad pad;
    pad.world.input().feed_axis("Horizontal", 1);
    pad.world.run_frames(25, 0.02f);
    EXPECT_EQ(pad.flight.current_yaw, 0);
    EXPECT_EQ(pad.heli.transform().position(), Vec3{});

    pad.flight.set_enabled(true);
    EXPECT_NEAR(pad.flight.current_yaw, 90, 1e-3) << "taken from the heading when enabled";
    pad.world.run_frames(50, 0.02f);  // one second at 60 degrees a second
    EXPECT_NEAR(pad.flight.current_yaw, 150, 1e-2);
    EXPECT_NEAR(pad.heli.transform().euler_angles().y, 150, 1e-2);

    // Four seconds the other way take off 240 degrees: 150 - 240 = -90, which wraps to 270.
    pad.world.input().feed_axis("Horizontal", -1);
    pad.world.run_frames(200, 0.02f);
    EXPECT_NEAR(pad.flight.current_yaw, 270, 1e-2) << "kept within [0, 360)";

    // The axis is still at -1: half a second more of turning would bring the yaw to 240.
    pad.flight.set_enabled(false);
    pad.world.run_frames(25, 0.02f);
    EXPECT_NEAR(pad.flight.current_yaw, 270, 1e-2);
}

TEST(HelicopterController, ClimbsAndFliesAlongItsHeading) {
    Helipad pad;
    pad.flight.set_enabled(true);
    pad.world.input().feed_axis("Lift", 1);
    pad.world.input().feed_axis("Vertical", 1);
    pad.world.run_frames(150, 0.02f);
    // There is no Rigidbody here, so the controller has to move the transform by itself.
    Vec3 p = pad.heli.transform().position();
    EXPECT_GT(p.y, 10);
    EXPECT_GT(p.x, 30) << "heading 90 is +x";
    EXPECT_NEAR(p.z, 0, 1e-3);
    EXPECT_GT(pad.heli.transform().euler_angles().x, 5) << "tilted forward in flight";
}

TEST(HelicopterController, HoversOnItsBodyWhileEnabledAndFallsWhenNot) {
    Helipad pad;
    pad.heli.transform().set_position({0, 50, 0});
    auto& body = pad.heli.add_component<Rigidbody>();
    body.mass = 10;
    pad.world.run_frames(50, 0.02f);
    // A second of free fall covers 0.5 * 9.81 = 4.9 units, to a height of about 45.1; the
    // tolerance leaves room for integration in steps.
    EXPECT_NEAR(pad.heli.transform().position().y, 50 - 0.5f * 9.81f, 0.2) << "parked, it falls";

    pad.heli.transform().set_position({0, 50, 0});
    // The fall left the body moving down at nearly 10 units a second; cleared, the hover starts
    // from rest.
    body.velocity = {};
    pad.flight.set_enabled(true);
    pad.world.run_frames(50, 0.02f);
    EXPECT_NEAR(pad.heli.transform().position().y, 50, 1e-3);
    pad.world.input().feed_axis("Lift", 1);
    pad.world.run_frames(50, 0.02f);
    EXPECT_GT(pad.heli.transform().position().y, 52);
    EXPECT_GT(body.velocity.y, 4);
}

// Left in the air while flying forward and climbing, it comes straight down
// level onto the pad below and stays there.
TEST(HelicopterController, LeftInFlightItDoesNotDriftAway) {
    Helipad pad;
    SceneObject& ground = pad.world.create_object("Ground");
    // A block one unit high centred at -0.5 has its top at y = 0, the height the helicopter must
    // come to rest at.
    ground.transform().set_position({0, -0.5f, 0});
    ground.add_component<BoxCollider>().size = {400, 1, 400};
    ground.get_component<BoxCollider>()->shape_changed();
    pad.heli.add_component<BoxCollider>().center = {0, 0.5f, 0};
    auto& body = pad.heli.add_component<Rigidbody>();
    pad.flight.set_enabled(true);
    pad.world.input().feed_axis("Lift", 1);
    pad.world.input().feed_axis("Vertical", 1);
    pad.world.run_frames(100, 0.02f);
    Vec3 left_at = pad.heli.transform().position();
    ASSERT_GT(left_at.y, 5);

    // Lift and Vertical stay at 1, so what follows also shows that a disabled controller no longer
    // listens to the stick.
    pad.flight.set_enabled(false);
    // Three seconds are enough to drop about 44 units from rest and settle.
    pad.world.run_frames(150, 0.02f);
    Vec3 p = pad.heli.transform().position();
    EXPECT_NEAR(p.x, left_at.x, 1e-3);
    EXPECT_NEAR(p.z, left_at.z, 1e-3);
    EXPECT_NEAR(p.y, 0, 0.02f) << "on the ground";
    EXPECT_NEAR(pad.heli.transform().euler_angles().x, 0, 1e-2) << "level";
    EXPECT_NEAR(pad.heli.transform().euler_angles().y, 90, 1e-2) << "on its heading";
    EXPECT_LT(body.velocity.length(), 0.2f);
}

TEST(HelicopterController, TouchControlsCountOnlyWithTheTouchFlag) {
    Helipad pad;
    auto& stick = pad.world.create_object("Stick").add_component<OnScreenJoystick>();
    pad.flight.set_enabled(true);
    stick.set_axes({1, 0});

    pad.flight.touch_control = false;  // the map is open
    pad.world.run_frames(10, 0.02f);
    EXPECT_NEAR(pad.flight.current_yaw, 90, 1e-3);

    pad.flight.touch_control = true;
    // Ten frames are 0.2 seconds, at 60 degrees a second 12 degrees: 90 becomes 102. The axes set
    // once above are still in force.
    pad.world.run_frames(10, 0.02f);
    EXPECT_NEAR(pad.flight.current_yaw, 102, 1e-2);
}

TEST(RotorSpinner, SpinsItsRotorWhileEnabled) {
    Helipad pad;
    pad.world.run_frames(5, 0.02f);
    EXPECT_EQ(pad.rotor.transform().local_rotation(), Quat::identity());

    pad.spinner.set_enabled(true);
    pad.world.run_frames(5, 0.02f);  // a tenth of a second at 1200 degrees a second
    // This angle is the same whatever the axis, so the next check pins the turn to y. It also
    // cannot exceed 180: ten frames would turn the rotor 240 degrees and still read 120 here.
    EXPECT_NEAR(angle_between(pad.rotor.transform().local_rotation(), Quat::identity()), 120, 0.1);
    EXPECT_NEAR(pad.rotor.transform().local_euler_angles().y, 120, 0.1);
    EXPECT_EQ(pad.heli.transform().euler_angles().y, 90) << "the helicopter itself does not turn";
}

namespace {

// A helicopter with its gear and a 4 x 3 x 8 body standing on its base, over
// flat ground whose top is at y = 0, and a roof 10 high west of x = 0.
struct Airfield : Helipad {
    LandingGear& gear = heli.add_component<LandingGear>();
    Rigidbody& body = heli.add_component<Rigidbody>();

    // Helipad's constructor, with its one step, has finished before the gear and the body are
    // added, so the helicopter has not begun to fall when the blocks are placed.
    Airfield() {
        auto& shell = heli.add_component<BoxCollider>();
        shell.size = {4, 3, 8};
        shell.center = {0, 1.5f, 0};
        block({0, -0.5f, 0}, {400, 1, 400});
        // Spans x from -40 to 0 and y from 0 to 10, which puts the roof's edge at x = 0.
        block({-20, 5, 0}, {40, 10, 40});
    }
    void block(Vec3 at, Vec3 size) {
        SceneObject& o = world.create_object("Block");
        o.transform().set_position(at);
        auto& c = o.add_component<BoxCollider>();
        c.size = size;
        // The size is set once the collider already exists, so the collider has to be told of its
        // new shape.
        c.shape_changed();
    }
};

}  // namespace

// Set down by the stick on flat ground, on a roof or over a roof's edge,
// flown on with the stick held forward and turning, or parked: it ends level,
// on the ground under its middle.
TEST(LandingGear, ItStandsLevelWhereItLandsAndSlidesOffAnEdge) {
    struct Case {
        const char* what;
        float x;         // where it comes down, the roof's edge at 0
        bool parked;     // the controller switched off in the air
        float y, min_x;  // where it ends
    };
    // At x = 0.8 the 4-wide body reaches from -1.2 to 2.8: part of it is over the roof but its
    // middle is past the edge, so it must slide off. Clear of the wall its middle would be near 2,
    // hence the lower bound of 1.8.
    const Case cases[] = {
        {"on the ground, the stick held", 20, false, 0, 19},
        {"on the roof, the stick held", -20, false, 10, -21},
        {"over the roof's edge, flown", 0.8f, false, 0, 1.8f},
        {"over the roof's edge, parked", 0.8f, true, 0, 1.8f},
    };
    for (const Case& c : cases) {
        Airfield field;
        // Four units above the roof and fourteen above the ground.
        field.heli.transform().set_position({c.x, 14, 0});
        field.heli.transform().set_euler_angles({0, 0, 0});
        // Enabled after the heading is set; any earlier, it would take over Helipad's 90 degrees
        // as its yaw.
        field.flight.set_enabled(true);
        auto& keys = field.world.input();
        keys.feed_axis("Lift", -1);
        if (c.parked) {
            // Flown down for 0.2 seconds first, so that it is switched off while already
            // descending.
            field.world.run_frames(10, 0.02f);
            field.flight.set_enabled(false);
        }
        field.world.run_frames(250, 0.02f);
        keys.feed_axis("Lift", 0);
        // Two seconds of forward and turn once it is down: the gear must hold it in place against
        // the stick, or, when parked, the controller must ignore it.
        keys.feed_axis("Vertical", 1);
        keys.feed_axis("Horizontal", 1);
        field.world.run_frames(100, 0.02f);
        Vec3 p = field.heli.transform().position();
        EXPECT_NEAR(p.y, c.y, 0.05f) << c.what;
        EXPECT_GT(p.x, c.min_x) << c.what;
        EXPECT_LT(p.x, c.min_x + 6) << c.what << ": it stays near where it came down";
        EXPECT_LT(field.gear.tilt(), 3) << c.what;
        EXPECT_TRUE(field.gear.standing()) << c.what;
    }
}
