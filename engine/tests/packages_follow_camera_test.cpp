#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/vehicles/game_control_manager.h"
#include "engine/physics/collider.h"

using namespace engine;

namespace {

struct Shot {
    World world;
    // The world is declared first because members are initialised in order, and these references
    // come from calls on it.
    SceneObject& target = world.create_object("Player");
    SceneObject& eye = world.create_object("GameCamera");
    FollowCamera& camera = eye.add_component<FollowCamera>();

    Shot() {
        // With the target set, the first step puts the camera in its resting place without easing,
        // so each test starts from a known position.
        camera.target = target;
        world.step(0.02f);
    }
    void settle() { world.run_frames(100, 0.02f); }
    // Whether the camera looks straight at the pivot.
    void expect_looks_at_pivot() const {
        Vec3 to_pivot = (camera.pivot() - eye.transform().position()).normalized();
        EXPECT_NEAR(angle_between(eye.transform().forward(), to_pivot), 0, 0.05);
    }
};

}  // namespace

TEST(FollowCamera, StartsBehindAndAboveAndFollowsTheTarget) {
    Shot s;
    // Default offset height 1.7, one unit above it, four behind.
    EXPECT_NEAR(distance(s.eye.transform().position(), {0, 2.7f, -4}), 0, 1e-4);
    s.expect_looks_at_pivot();

    s.target.transform().set_position({10, 0, 5});
    s.target.transform().set_euler_angles({0, 90, 0});  // now facing +x
    s.world.step(0.02f);
    // One step is checked from both sides: the eye has left its old place but is still over a unit
    // from the new one, which is x = 10 - 4 = 6 for a target at x = 10 facing +x.
    Vec3 moving = s.eye.transform().position();
    EXPECT_GT(distance(moving, {0, 2.7f, -4}), 0.01) << "it moves at once";
    EXPECT_GT(distance(moving, {6, 2.7f, 5}), 1) << "smoothly, not in one jump";

    s.settle();
    EXPECT_NEAR(distance(s.eye.transform().position(), {6, 2.7f, 5}), 0, 1e-3);
    s.expect_looks_at_pivot();
}

TEST(FollowCamera, DisabledItStaysWhereItIs) {
    Shot s;
    s.camera.set_enabled(false);
    Vec3 before = s.eye.transform().position();
    s.target.transform().set_position({20, 0, 0});
    s.settle();
    // Exact equality, since a disabled camera must not write its transform even once.
    EXPECT_EQ(s.eye.transform().position(), before);

    s.camera.set_enabled(true);
    s.settle();
    EXPECT_NEAR(distance(s.eye.transform().position(), {20, 2.7f, -4}), 0, 1e-3);
}

// Disabled mid-glide and enabled again where it wants to be, it starts from
// rest: the glide's speed from before does not carry it off its place.
TEST(FollowCamera, EnabledAtItsWantedPlaceItDoesNotMoveInItsFirstFrame) {
    Shot s;
    s.target.transform().set_position({10, 0, 0});
    s.world.run_frames(3, 0.02f);  // gliding fast towards (10, 2.7, -4)
    s.camera.set_enabled(false);
    s.eye.transform().set_position({10, 2.7f, -4});
    s.eye.transform().set_euler_angles({0, 0, 0});
    s.camera.set_enabled(true);
    s.world.step(0.02f);
    EXPECT_NEAR(distance(s.eye.transform().position(), {10, 2.7f, -4}), 0, 1e-4);
}

TEST(FollowCamera, TargetOffsetHeightRaisesThePivotAndTheCamera) {
    for (float height : {2.2f, 1.0f, 1.7f}) {
        Shot s;
        s.camera.target_offset.y = height;
        s.settle();
        EXPECT_NEAR(s.camera.pivot().y, height, 1e-5);
        EXPECT_NEAR(s.eye.transform().position().y, height + s.camera.height, 1e-3) << height;
        s.expect_looks_at_pivot();
    }
}

// The mouse turns the view round a target that stands still; the target's
// heading then no longer moves it, unless the camera recentres.
TEST(FollowCamera, TheMouseOrbitsTheViewWithinItsPitchLimits) {
    Shot s;
    s.camera.look = true;
    s.world.input().feed_axis("Mouse X", 10);  // 30 degrees a frame
    s.world.run_frames(3, 0.02f);
    // A fed axis keeps its value on later frames, which is how three frames gave 3 * 30 = 90
    // degrees, so it has to be zeroed before the next step.
    s.world.input().feed_axis("Mouse X", 0);
    s.world.input().feed_axis("Mouse Y", -100);  // looking down, far past the limit
    s.world.step(0.02f);
    s.world.input().feed_axis("Mouse Y", 0);
    EXPECT_NEAR(s.camera.yaw(), 90, 1e-3);
    EXPECT_NEAR(s.camera.pitch(), 50, 1e-3);
    s.settle();
    // The resting offset, one up and four back from the pivot, turned by the view's pitch and yaw.
    // It comes to about (-1.8, 3.7, 0), which is to the target's left and well above it.
    Vec3 back = Quat::euler(50, 90, 0) * Vec3{0, 1, -4};
    EXPECT_NEAR(distance(s.eye.transform().position(), s.camera.pivot() + back), 0, 1e-3) << "on the target's left";
    s.expect_looks_at_pivot();

    s.target.transform().set_euler_angles({0, 180, 0});
    s.settle();
    EXPECT_NEAR(s.camera.yaw(), 90, 1e-3) << "an orbit camera stays where it was turned";
    s.camera.recentre_after = 1;
    // This small turn gives the wait a known start and moves yaw by 3 degrees, from 90 to 93. The
    // 40 frames below last 0.8 seconds, still inside the one second wait.
    s.world.input().feed_axis("Mouse X", 1);
    s.world.step(0.02f);
    s.world.input().feed_axis("Mouse X", 0);
    s.world.run_frames(40, 0.02f);
    EXPECT_NEAR(s.camera.yaw(), 93, 1e-3) << "not before a second without input";
    s.world.run_frames(200, 0.02f);
    EXPECT_NEAR(s.camera.yaw(), 180, 0.1) << "a chase camera swings back behind";
    EXPECT_NEAR(s.camera.pitch(), 0, 0.1);
}

TEST(FollowCamera, TouchModeTurnsItByTheCameraPadAndTheWheelZooms) {
    Shot s;
    auto& controls = s.world.create_object("Controls").add_component<GameControlManager>();
    controls.control_mode = GameControlManager::touch_controls;
    controls.follow_device = false;
    s.camera.look = true;
    s.camera.zoom_speed = 10;
    s.world.input().feed_axis("Mouse X", 10);
    s.world.step(0.02f);
    EXPECT_NEAR(s.camera.yaw(), 0, 1e-3) << "the mouse is not read in touch mode";
    // At 3 degrees a unit this is -15, which yaw reports as 345 because it wraps below zero.
    s.world.input().feed_axis("Camera X", -5);
    s.world.step(0.02f);
    EXPECT_NEAR(s.camera.yaw(), 345, 1e-3);

    // Each row starts from the distance the previous one left, and a wheel unit counts for 10.
    // From 4, 0.1 gives 3 and -0.5 gives 8; then -2 would reach 28 and is cut to 12, and 5 would
    // go below zero and is cut to 2.
    for (auto [wheel, distance] : {std::pair{0.1f, 3.0f}, {-0.5f, 8.0f}, {-2.0f, 12.0f}, {5.0f, 2.0f}}) {
        s.world.input().feed_axis("Mouse ScrollWheel", wheel);
        s.world.step(0.02f);
        EXPECT_NEAR(s.camera.distance, distance, 1e-4) << "wheel " << wheel;
    }
}

TEST(FollowCamera, AWallBetweenTheTargetAndTheCameraPullsItInFront) {
    Shot s;
    SceneObject& wall = s.world.create_object("Wall");
    wall.transform().set_position({0, 2, -2});
    wall.add_component<BoxCollider>().size = {10, 10, 0.5f};
    wall.get_component<BoxCollider>()->shape_changed();
    s.target.add_component<CapsuleCollider>();  // the target's own body never counts
    s.settle();
    EXPECT_LT(s.eye.transform().position().z, -2) << "the mask is empty: behind the wall";
    s.camera.line_of_sight_mask = LayerMask::all();
    s.settle();
    float z = s.eye.transform().position().z;
    EXPECT_GT(z, -1.75f);
    EXPECT_LT(z, -1.2f);
}

// A wall close behind pulls a high camera in; looking down at the pivot from
// there would put a marker floating over the target's head off the top of a
// 60-degree view. The pulled-in camera aims higher and keeps both in sight;
// out in the open it looks at the pivot.
TEST(FollowCamera, PulledInByAWallItKeepsWhatFloatsOverTheTargetInView) {
    Shot s;
    s.camera.distance = 6;
    s.camera.height = 2.5f;
    s.camera.line_of_sight_mask = LayerMask::all();
    s.settle();
    s.expect_looks_at_pivot();
    SceneObject& wall = s.world.create_object("Wall");
    wall.transform().set_position({0, 2, -2.5f});
    wall.add_component<BoxCollider>().size = {10, 10, 0.5f};
    wall.get_component<BoxCollider>()->shape_changed();
    s.settle();
    const Vec3 eye = s.eye.transform().position();
    ASSERT_GT(eye.z, -2.3f) << "in front of the wall";
    const auto degrees_off_view = [&](Vec3 p) {
        return angle_between(s.eye.transform().forward(), (p - eye).normalized());
    };
    EXPECT_LT(degrees_off_view({0, 3.1f, 1}), 27) << "the marker 1.4 over the pivot and 1 ahead";
    EXPECT_LT(degrees_off_view(s.camera.pivot()), 27);
}

TEST(FollowCamera, WithoutATargetItDoesNothing) {
    World world;
    SceneObject& eye = world.create_object("GameCamera");
    eye.transform().set_position({1, 2, 3});
    eye.add_component<FollowCamera>();
    world.run_frames(5, 0.02f);
    EXPECT_EQ(eye.transform().position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(world.log().lines().empty()) << "waiting for a target is no error";
}

// A chase camera swings behind a target that turned, but not while the keys
// walk it backwards or more sideways than forwards: the player steers by the view.
TEST(FollowCamera, RecentresOnlyWhileTheKeysGoForward) {
    struct Case {
        float horizontal, vertical;
        float yaw;  // after four seconds
    };
    const Case cases[] = {{0, 0, 90}, {0, 1, 90}, {1, 1, 90}, {0, -1, 0}, {1, 0, 0}, {-1, 0.5f, 0}};
    for (const Case& c : cases) {
        Shot s;
        s.camera.look = true;
        s.camera.recentre_after = 1;
        s.target.transform().set_euler_angles({0, 90, 0});
        s.world.input().feed_axis("Horizontal", c.horizontal);
        s.world.input().feed_axis("Vertical", c.vertical);
        s.world.run_frames(200, 0.02f);
        EXPECT_NEAR(delta_angle(s.camera.yaw(), c.yaw), 0, 0.1) << c.horizontal << ", " << c.vertical;
    }
}

// Zoomed out, looking up would take the camera under the floor and looking
// down through the ceiling: the room bounds the pitch instead.
TEST(FollowCamera, TheFloorAndTheCeilingBoundThePitch) {
    Shot s;
    for (float y : {-0.5f, 4.5f}) {
        SceneObject& slab = s.world.create_object("Slab");
        slab.transform().set_position({0, y, 0});
        auto& box = slab.add_component<BoxCollider>();
        box.size = {40, 1, 40};
        box.shape_changed();
    }
    s.camera.look = true;
    s.camera.line_of_sight_mask = LayerMask::all();
    s.camera.distance = 12;
    s.camera.pitch_min = -40;
    s.camera.pitch_max = 60;
    for (float look_up : {20.0f, -40.0f}) {
        s.world.input().feed_axis("Mouse Y", look_up);  // far past either limit
        s.world.step(0.02f);
        s.world.input().feed_axis("Mouse Y", 0);
        s.settle();
        const float eye = s.eye.transform().position().y;
        EXPECT_GT(eye, 0.39f) << look_up;
        EXPECT_LT(eye, 3.61f) << look_up;
        EXPECT_NEAR(eye, look_up > 0 ? 0.4f : 3.6f, 0.05f) << "as far as the room lets it";
        s.expect_looks_at_pivot();
    }
}
