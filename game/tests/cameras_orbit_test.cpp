#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/packages/joystick/virtual_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/tests/expect_near.h"
#include "game/tests/cameras_fixture.h"

using namespace camera_test;
using engine::Vec3;

namespace {}  // namespace

TEST(OrbitCamera, PitchReadAsThreeHundredFiftyIsClampedToTheLowestView) {
    CameraWorld w;
    w.camera_object->transform().set_euler_angles({-10, 30, 0});  // looking up 10 degrees
    PlayerCamera1& camera = w.add_orbit_camera();
    w.world.step(camera_frame);
    // The -10 reads back as 350, which is within one turn and so is not wrapped; the upper limit
    // then cuts it to 60.
    EXPECT_FLOAT_EQ(camera.y, 60);
    EXPECT_NEAR(camera.x, 30, 1e-3f);
}

TEST(OrbitCamera, PitchIsWrappedOnceThenKeptWithinTheLimits) {
    struct Case {
        float pitch, clamped;
    };
    // One full turn at most is added or taken off, then the result is held within -40 to 60. So
    // 400 becomes 40 and -370 becomes -10, but 725 becomes 365 and ends at 60.
    const Case cases[] = {{400, 40}, {-370, -10}, {725, 60}, {-100, -40}, {75, 60}, {20, 20}};
    for (const Case& c : cases) {
        CameraWorld w;
        PlayerCamera1& camera = w.add_orbit_camera();
        w.world.step(camera_frame);
        // The pitch is written after the first step because that step takes the angles from the
        // camera's own rotation and would replace it.
        camera.y = c.pitch;
        w.world.step(camera_frame);
        EXPECT_FLOAT_EQ(camera.y, c.clamped) << "pitch " << c.pitch;
    }
}

TEST(OrbitCamera, ComesCloserWhenLookingUp) {
    struct Case {
        float pitch, resting_distance;
    };
    // Below zero the distance shrinks by a thirtieth of a unit per degree: -15 gives 2.5 - 0.5 =
    // 2.0. Looking level or down leaves it at 2.5.
    const Case cases[] = {{0, 2.5f}, {60, 2.5f}, {-15, 2.0f}, {-40, 2.5f - 40.0f / 30}};  // the last about 1.17
    for (const Case& c : cases) {
        CameraWorld w;
        w.target->transform().set_position({3, 1, -2});
        PlayerCamera1& camera = w.add_orbit_camera();
        w.world.step(camera_frame);
        camera.x = 45;
        camera.y = c.pitch;
        run_seconds(w.world, 3);
        // On the view axis through the target, 0.1 forward of the resting distance.
        Vec3 forward = w.camera_object->transform().forward();
        // At a pitch of -15 this puts the camera 2.0 - 0.1 = 1.9 behind the target along its view.
        expect_near(w.camera_object->transform().position(), Vec3{3, 1, -2} + forward * (0.1f - c.resting_distance),
                    1e-3f);
        // The angle is read back in [0, 360), so the pitch of -15 is expected as 345.
        EXPECT_NEAR(w.camera_object->transform().euler_angles().x, engine::wrap_angle(c.pitch), 1e-2f);
    }
}

TEST(OrbitCamera, NoSwayAtRest) {
    CameraWorld w;
    PlayerCamera1& camera = w.add_orbit_camera();
    w.world.step(camera_frame);
    camera.x = 30;
    camera.y = 10;
    // Two seconds let the smoothed angles arrive, so what the loop sees afterwards could come just
    // from sway, which a target at rest must not cause.
    run_seconds(w.world, 2);
    for (int frame = 0; frame < 100; ++frame) {
        w.world.step(camera_frame);
        Vec3 angles = w.camera_object->transform().euler_angles();
        // The signed difference is needed because an angle a hair below zero reads back as almost
        // 360.
        ASSERT_NEAR(angle_off(angles.y, 30), 0, 1e-3f);
        ASSERT_NEAR(angle_off(angles.x, 10), 0, 1e-3f);
        ASSERT_NEAR(angle_off(angles.z, 0), 0, 1e-3f);
    }
}

TEST(OrbitCamera, SwaysInProportionToSpeedOnTheGameClock) {
    // Smoothing this short leaves the sway as it is wanted; frames of 0.01 s
    // land on every peak.
    constexpr float frame = 0.01f;
    CameraWorld w;
    // The length of (3, 0, 4) is 5, which makes the expected swings 0.5 * 5 = 2.5 degrees for yaw
    // and 0.25 * 5 = 1.25 for pitch and roll.
    w.body->velocity = {3, 0, 4};  // speed 5
    PlayerCamera1& camera = w.add_orbit_camera();
    camera.smoothTime = 0.0001f;
    w.world.step(frame);
    camera.x = 30;
    camera.y = 10;
    run_seconds(w.world, 1, frame);

    std::vector<Vec3> sway;  // pitch, yaw, roll off the wanted view, one per frame
    // 300 frames of 0.01 s cover three periods of yaw and roll and six of pitch, enough to compare
    // each value with the one a whole period later.
    for (int i = 0; i < 300; ++i) {
        w.world.step(frame);
        Vec3 a = w.camera_object->transform().euler_angles();
        sway.push_back({angle_off(a.x, 10), angle_off(a.y, 30), angle_off(a.z, 0)});
    }

    struct Channel {
        const char* name;
        // A pointer to member picks the angle, so one loop can check the three channels.
        float Vec3::*axis;
        float amplitude;  // degrees either side
        int period_frames;
    };
    const Channel channels[] = {
        {"yaw", &Vec3::y, 0.5f * 5, 100}, {"pitch", &Vec3::x, 0.25f * 5, 50}, {"roll", &Vec3::z, 0.25f * 5, 100}};
    for (const Channel& c : channels) {
        auto value = [&](std::size_t i) { return sway[i].*c.axis; };
        float lo = value(0), hi = value(0);
        for (std::size_t i = 0; i < sway.size(); ++i) {
            lo = std::min(lo, value(i));
            hi = std::max(hi, value(i));
        }
        EXPECT_NEAR(hi, c.amplitude, 1e-2f) << c.name;
        EXPECT_NEAR(lo, -c.amplitude, 1e-2f) << c.name;
        std::size_t p = static_cast<std::size_t>(c.period_frames);
        float repeat_error = 0, half_period_change = 0;
        // Two shifts are compared. A whole period later the value must be the same; half a period
        // later it must at some point differ by more than the amplitude. The second check catches
        // a wave that runs twice as fast, which would pass the first.
        for (std::size_t i = 0; i + p < sway.size(); ++i) {
            repeat_error = std::max(repeat_error, std::abs(value(i + p) - value(i)));
            half_period_change = std::max(half_period_change, std::abs(value(i + p / 2) - value(i)));
        }
        EXPECT_LT(repeat_error, 1e-2f) << c.name;
        EXPECT_GT(half_period_change, c.amplitude) << c.name << " repeats within half its period";
    }
}

namespace {

engine::SceneObject& wall_across(CameraWorld& w, float z) {
    engine::SceneObject& wall = w.world.create_object("Wall");
    wall.set_layer(8);
    wall.transform().set_position({0, 0, z});
    auto& box = wall.add_component<engine::BoxCollider>();
    box.size = {4, 4, 0.2f};
    box.shape_changed();
    return wall;
}

}  // namespace

TEST(OrbitCamera, ObstacleOfTheMaskPullsTheCameraIn) {
    // The target at the origin, the camera looking along +z: it rests at z = -2.4.
    struct Case {
        const char* what;
        float obstacle_z;  // the obstacle's near face is 0.1 closer
        engine::LayerMask mask;
        float camera_z;
    };
    // Pulled in, the camera's sphere of 0.3 stays 0.05 short of the face at -1.9.
    const Case cases[] = {
        {"between, on the mask", -2, engine::LayerMask::of({8}), 0.1f - 1.55f},
        {"between, every layer", -2, engine::LayerMask::all(), 0.1f - 1.55f},
        {"between, other layer", -2, engine::LayerMask::of({9}), -2.4f},
        {"between, default mask", -2, engine::LayerMask::none(), -2.4f},
        {"behind the camera's sphere", -3, engine::LayerMask::of({8}), -2.4f},
    };
    for (const Case& c : cases) {
        CameraWorld w;
        wall_across(w, c.obstacle_z);
        PlayerCamera1& camera = w.add_orbit_camera();
        camera.lineOfSightMask = c.mask;
        run_seconds(w.world, 3);
        expect_near(w.camera_object->transform().position(), {0, 0, c.camera_z}, 1e-3f);
        EXPECT_TRUE(w.world.log().lines().empty()) << c.what;
    }
}

// A wall just behind the target would bring the camera into its head: the view
// rises to look down over it instead, and once the wall is gone the camera
// glides back to where it rests.
TEST(OrbitCamera, AWallCloseBehindRaisesTheViewOverTheTargetUntilItIsGone) {
    CameraWorld w;
    engine::SceneObject& wall = wall_across(w, -0.8f);  // its face 0.7 behind the pivot, its top 2 above
    PlayerCamera1& camera = w.add_orbit_camera();
    camera.lineOfSightMask = engine::LayerMask::of({8});
    run_seconds(w.world, 3);
    const Vec3 raised = w.camera_object->transform().position();
    EXPECT_GE(raised.length(), 1.0f) << "out of the head: 1.1 back, 0.1 forward along the view";
    EXPECT_GT(raised.z, -0.7f + 0.3f) << "in front of the wall";
    EXPECT_GT(raised.y, 0.9f) << "over the target";
    EXPECT_GT(w.camera_object->transform().euler_angles().x, 30) << "looking down";
    EXPECT_FLOAT_EQ(camera.y, 0) << "the player's own pitch is kept";

    wall.set_active(false);
    w.world.step(camera_frame);
    EXPECT_LT(distance(w.camera_object->transform().position(), raised), 0.5f) << "gliding, not jumping";
    run_seconds(w.world, 3);
    expect_near(w.camera_object->transform().position(), {0, 0, -2.4f}, 1e-3f);
}

// The line of sight starts at the pivot, inside the target's own collider:
// that collider never pulls the camera in.
TEST(OrbitCamera, TheTargetsOwnColliderLeavesTheLineOfSightClear) {
    CameraWorld w;
    w.target->set_layer(8);
    w.target->add_component<engine::CapsuleCollider>().height = 4;
    PlayerCamera1& camera = w.add_orbit_camera();
    // The mask takes in the target's own layer, so it is not the mask that spares this collider.
    camera.lineOfSightMask = engine::LayerMask::all();
    run_seconds(w.world, 3);
    expect_near(w.camera_object->transform().position(), {0, 0, -2.4f});
}

TEST(OrbitCamera, ReadsTheAxesOfTheControlMode) {
    // One frame of input: 1 on the horizontal axis, 0.5 on the vertical.
    struct Case {
        int mode;
        bool touch_axes;  // "Camera X/Y" from the joysticks, else "Mouse X/Y" from the engine
        float yaw_change, pitch_change;
    };
    // Mode 1 listens to the mouse and mode 2 to the joysticks; a source that does not match the
    // mode, or a mode of 0 or 3, changes nothing. One unit turns 3 degrees, and vertical input
    // counts downwards: 0.5 gives -1.5.
    const Case cases[] = {
        {1, false, 3, -1.5f}, {1, true, 0, 0}, {2, true, 3, -1.5f}, {2, false, 0, 0}, {0, false, 0, 0}, {3, true, 0, 0},
    };
    for (const Case& c : cases) {
        CameraWorld w;
        w.controls->control_mode = c.mode;
        PlayerCamera1& camera = w.add_orbit_camera();
        w.world.step(camera_frame);
        // These are taken after the first step, so the differences below hold the fed input alone.
        float x = camera.x, y = camera.y;
        auto feed = [&](float value) {
            if (c.touch_axes) {
                auto& joysticks = w.world.service<engine::VirtualInput>();
                joysticks.set_axis("Camera X", value);
                joysticks.set_axis("Camera Y", value / 2);
            } else {
                w.world.input().feed_axis("Mouse X", value);
                w.world.input().feed_axis("Mouse Y", value / 2);
            }
        };
        feed(1);
        w.world.step(camera_frame);
        // The axis is zeroed for a second frame, so input that was counted again or carried over
        // would show up in the totals.
        feed(0);
        w.world.step(camera_frame);
        EXPECT_FLOAT_EQ(camera.x - x, c.yaw_change) << "mode " << c.mode;
        EXPECT_FLOAT_EQ(camera.y - y, c.pitch_change) << "mode " << c.mode;
        // The camera follows and smooths whatever the mode; looking up brings it in.
        run_seconds(w.world, 3);
        // A pitch of -1.5 shortens the distance by 0.05 to 2.45, and the 0.1 forward leaves 2.35;
        // where the pitch did not change, 2.4 is expected.
        float resting = 2.5f + std::min(c.pitch_change, 0.0f) / 30;
        EXPECT_NEAR(engine::distance(w.camera_object->transform().position(), {}), resting - 0.1f, 1e-3f);
    }
}

TEST(OrbitCamera, TargetWithoutRigidBodyTurnsTheAnglesButLeavesTheCamera) {
    CameraWorld w;
    engine::SceneObject& statue = w.world.create_object("Statue");
    w.camera_object->transform().set_position({1, 2, 3});
    PlayerCamera1& camera = w.add_orbit_camera();
    camera.target = &statue;
    w.world.step(camera_frame);
    // The wrap to 40 proves that the angles are still worked on, although the camera cannot follow
    // a target that has no rigid body.
    camera.y = 400;
    run_seconds(w.world, 0.1f);
    EXPECT_FLOAT_EQ(camera.y, 40);
    // A tolerance of zero: the camera must not have moved at all.
    expect_near(w.camera_object->transform().position(), {1, 2, 3}, 0.0f);
    EXPECT_TRUE(w.world.log().contains("PlayerCamera1.target's rigid body"));

    // The earlier complaint is cleared so that the empty log at the end speaks for the null
    // target, which is accepted silently.
    w.world.log().clear();
    camera.target = nullptr;
    run_seconds(w.world, 0.1f);
    expect_near(w.camera_object->transform().position(), {1, 2, 3}, 0.0f);
    EXPECT_TRUE(w.world.log().lines().empty());
}

// Looking up brings the camera in over its distance's smoothing time: a fifth
// of a second after the pitch changes it is partway, not there and not still.
TEST(OrbitCamera, TheDistanceGlidesInOverAFifthOfASecond) {
    CameraWorld w;
    PlayerCamera1& camera = w.add_orbit_camera();
    run_seconds(w.world, 3);
    ASSERT_NEAR(engine::distance(w.camera_object->transform().position(), {}), 2.4f, 1e-3f);
    camera.y = -40;  // rests 40 / 30 nearer
    std::vector<float> distances;
    for (int frame = 0; frame < 10; ++frame) {
        w.world.step(camera_frame);
        distances.push_back(engine::distance(w.camera_object->transform().position(), {}));
    }
    EXPECT_NEAR(distances[4], 2.049f, 0.02f);
    EXPECT_NEAR(distances[9], 1.602f, 0.02f);
}

// A fast flick of the view leans the pivot sideways by at most 0.4, and a
// flick sideways never lifts or lowers it.
TEST(OrbitCamera, AHeldFlickLeansThePivotSidewaysWithinItsLimit) {
    CameraWorld w;
    PlayerCamera1& camera = w.add_orbit_camera();
    run_seconds(w.world, 3);
    float widest = 0;
    for (int frame = 0; frame < 30; ++frame) {
        w.world.input().feed_axis("Mouse X", frame < 15 ? 20.0f : 0.0f);
        w.world.step(camera_frame);
        // The pivot's offset: the camera less its place behind the pivot (2.5 back, 0.1 forward).
        const engine::Transform& t = w.camera_object->transform();
        const Vec3 lean = t.position() - t.rotation() * Vec3{0, 0, 0.1f - 2.5f};
        const float sideways = Vec3{lean.x, 0, lean.z}.length();
        widest = std::max(widest, sideways);
        ASSERT_LE(sideways, 0.4f + 1e-3f) << "frame " << frame;
        ASSERT_NEAR(lean.y, 0, 1e-3f) << "frame " << frame;
    }
    EXPECT_GT(widest, 0.2f);
    EXPECT_GT(camera.x, 500);
}
