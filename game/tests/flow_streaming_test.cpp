#include <gtest/gtest.h>

#include "game/flow/additive_trig.h"
#include "game/tests/flow_fixture.h"

TEST(StreamingProbe, StaysForItsFirstSecondThenFollowsCameraPositionAndYaw) {
    engine::World world;
    auto& camera = world.create_object("Camera");
    camera.transform().set_position({5, 2, -3});
    camera.transform().set_euler_angles({30, 120, 10});
    auto& probe = world.create_object("Probe");
    probe.transform().set_position({1, 1, 1});
    probe.add_component<AdditiveTrig>().Camera = camera;

    run_seconds(world, 1.0f);
    EXPECT_EQ(probe.transform().position(), (engine::Vec3{1, 1, 1}));

    world.step(test_frame);
    engine::Vec3 at = probe.transform().position();
    EXPECT_NEAR(at.x, 5, 1e-4);
    EXPECT_NEAR(at.y, 2, 1e-4);
    EXPECT_NEAR(at.z, -3, 1e-4);
    engine::Vec3 angles = probe.transform().euler_angles();
    EXPECT_NEAR(angles.x, 0, 1e-3);
    EXPECT_NEAR(angles.y, 120, 1e-3);
    EXPECT_NEAR(angles.z, 0, 1e-3);

    camera.transform().set_position({9, 0, 0});
    world.step(test_frame);
    EXPECT_NEAR(probe.transform().position().x, 9, 1e-4);
}
