#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/follow_camera/follow_camera.h"

using namespace engine;

namespace {

struct Shot {
    World world;
    SceneObject& target = world.create_object("Player");
    SceneObject& eye = world.create_object("GameCamera");
    FollowCamera& camera = eye.add_component<FollowCamera>();

    Shot() {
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
    EXPECT_EQ(s.eye.transform().position(), before);

    s.camera.set_enabled(true);
    s.settle();
    EXPECT_NEAR(distance(s.eye.transform().position(), {20, 2.7f, -4}), 0, 1e-3);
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

TEST(FollowCamera, WithoutATargetItDoesNothing) {
    World world;
    SceneObject& eye = world.create_object("GameCamera");
    eye.transform().set_position({1, 2, 3});
    eye.add_component<FollowCamera>();
    world.run_frames(5, 0.02f);
    EXPECT_EQ(eye.transform().position(), (Vec3{1, 2, 3}));
    EXPECT_TRUE(world.log().lines().empty()) << "waiting for a target is no error";
}
