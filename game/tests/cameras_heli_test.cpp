/*
 * Tests the helicopter camera's place, view angles, scroll, mouse look and head-tracking reset
 * against a helicopter that does not fly by itself. A rig sets the heading and the pose
 * separately, which shows that the view follows the controller's heading while the place behind
 * follows the body's full rotation. The camera must be woken after the helicopter has been created
 * and tagged. Because the position is smoothed, the tests let three seconds pass before comparing
 * resting places.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/helicopter/helicopter_controller.h"
#include "engine/tests/expect_near.h"
#include "game/cameras/heli_camera.h"
#include "game/tests/cameras_fixture.h"

using namespace camera_test;
using engine::Quat;
using engine::Vec3;

namespace {

// A helicopter tagged "Heli" whose parked flight controller reports `yaw`, and
// the game camera woken after it.
struct HeliRig {
    explicit HeliRig(float yaw) {
        heli.set_tag("Heli");
        // Disabled, the controller keeps the yaw given here instead of working out its own.
        controller.set_enabled(false);
        controller.current_yaw = yaw;
    }

    // The order of these members matters: each initialiser uses one declared above it, and the
    // constructor body runs once they all exist.
    engine::World world;
    engine::SceneObject& heli = world.create_object("Helicopter");
    engine::HelicopterController& controller = heli.add_component<engine::HelicopterController>();
    engine::SceneObject& camera_object = world.create_object("Camera");
    HeliCamera* camera = nullptr;

    HeliCamera& wake_camera() { return *(camera = &camera_object.add_component<HeliCamera>()); }
};

}  // namespace

TEST(HeliCamera, LooksDownFourteenDegreesAlongTheHeadingWhateverTheTilt) {
    HeliRig rig(50);  // the controller's heading, not the body's
    // The body yaws of 30 and 200 both differ from the heading of 50, so a camera that read its
    // view from the body would fail.
    const Vec3 tilts[] = {{10, 30, 20}, {-15, 30, -25}, {0, 200, 0}};
    rig.wake_camera();
    for (Vec3 tilt : tilts) {
        rig.heli.transform().set_position({5, 10, 5});
        rig.heli.transform().set_euler_angles(tilt);
        run_seconds(rig.world, 3);
        Vec3 view = rig.camera_object.transform().euler_angles();
        EXPECT_NEAR(view.x, 14, 1e-3f);
        EXPECT_NEAR(view.y, 50, 1e-3f);
        EXPECT_NEAR(view.z, 0, 1e-3f);
        // The place behind turns with the whole rotation, tilt included.
        expect_near(rig.camera_object.transform().position(), rig.heli.transform().transform_point({0, 2, -4}), 1e-3f);
    }
    Vec3 untilted = Vec3{5, 10, 5} + Quat::euler(0, 200, 0) * Vec3{0, 2, -4};
    rig.heli.transform().set_euler_angles({10, 30, 20});
    run_seconds(rig.world, 3);
    EXPECT_GT(engine::distance(rig.camera_object.transform().position(), untilted), 0.5f);
}

TEST(HeliCamera, TrailsThePlaceBehindWithCriticallyDampedSmoothing) {
    HeliRig rig(0);
    rig.heli.transform().set_position({0, 10, 0});
    rig.wake_camera();
    rig.world.step(camera_frame);  // one physics step of 0.02 s from the origin towards (0, 12, -4)
    // The expected value starts from rest at the origin with a smoothing time of 0.1 s, as the
    // camera does on its first step.
    Vec3 velocity;
    Vec3 expected = engine::smooth_damp({}, {0, 12, -4}, velocity, 0.1f, 0.02f);
    expect_near(rig.camera_object.transform().position(), expected, 1e-5f);
    // This makes sure the single step falls well short of the goal; otherwise a camera that jumped
    // there at once would pass too.
    EXPECT_GT(engine::distance(expected, {0, 12, -4}), 1);
}

TEST(HeliCamera, EachUnitOfScrollMovesThePlaceOneForwardAndHalfDown) {
    // The wheel counts once a frame, however many physics steps the frame holds.
    for (float frame : {0.02f, 0.04f, 0.01f}) {
        // Each frame length starts with a new rig, since scrolled amounts add up in the camera.
        HeliRig rig(0);
        rig.heli.transform().set_position({0, 10, 0});
        rig.wake_camera();
        // The wheel is fed for one frame and then zeroed, so the three seconds that follow settle
        // the position without scrolling further.
        auto scroll = [&](float amount) {
            rig.world.input().feed_axis("Mouse ScrollWheel", amount);
            rig.world.step(frame);
            rig.world.input().feed_axis("Mouse ScrollWheel", 0);
            run_seconds(rig.world, 3, frame);
        };
        // The place starts 2 up and 4 behind. One unit makes that 1.5 up and 3 behind, so a
        // helicopter at height 10 gives (0, 11.5, -3). A total of 4 lands on the helicopter
        // itself, and 6 gives 1 below and 2 in front.
        scroll(1);
        expect_near(rig.camera_object.transform().position(), {0, 11.5f, -3}, 1e-3f);
        scroll(3);  // no limit: through the helicopter and out in front
        expect_near(rig.camera_object.transform().position(), {0, 10, 0}, 1e-3f);
        scroll(2);
        expect_near(rig.camera_object.transform().position(), {0, 9, 2}, 1e-3f);
    }
}

TEST(HeliCamera, MouseTurnsTheViewWithinTheHeadingWhenFree) {
    HeliRig rig(50);
    rig.heli.transform().set_euler_angles({10, 30, 20});
    rig.wake_camera().freeMouseMovement = true;
    // Ten steps of 0.02 s at 100 degrees per second per unit: 10 degrees
    // down and 20 to the right.
    rig.world.input().feed_axis("Mouse Y", -0.5f);
    rig.world.input().feed_axis("Mouse X", 1);
    rig.world.run_frames(10, camera_frame);
    // The axes go back to zero before settling, or the view would go on turning for three more
    // seconds.
    rig.world.input().feed_axis("Mouse Y", 0);
    rig.world.input().feed_axis("Mouse X", 0);
    run_seconds(rig.world, 3);
    // The mouse turn is multiplied on the right, so it applies inside the view that already looks
    // down 14 degrees along the heading, and the body's tilt does not enter.
    Quat expected = Quat::euler(14, 50, 0) * Quat::euler(10, 20, 0);
    EXPECT_LT(engine::angle_between(rig.camera_object.transform().rotation(), expected), 0.01f);
}

TEST(HeliCamera, RecentresHeadTrackingOnWakeAndOnU) {
    HeliRig rig(0);
    rig.wake_camera();
    engine::Input& input = rig.world.input();
    // The one recentring so far comes from waking the camera.
    EXPECT_EQ(input.head_tracking_recentres(), 1);
    EXPECT_TRUE(input.gyroscope_enabled());
    input.feed_key("u", true);
    rig.world.run_frames(3, camera_frame);  // held: counted once
    input.feed_key("u", false);
    rig.world.step(camera_frame);
    // Holding the key for three frames adds a single recentring to the first.
    EXPECT_EQ(input.head_tracking_recentres(), 2);
}

TEST(HeliCamera, WithoutAHelicopterStaysPut) {
    engine::World world;
    engine::SceneObject& camera_object = world.create_object("Camera");
    camera_object.transform().set_position({1, 2, 3});
    camera_object.add_component<HeliCamera>();
    run_seconds(world, 0.5f);
    // With nothing tagged "Heli" there is no goal to move to, so the position stays exactly as
    // set, and the log names the reference that was not found.
    EXPECT_EQ(camera_object.transform().position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(world.log().contains("HeliCamera.ourDrone"));
}
