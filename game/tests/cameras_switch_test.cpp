/*
 * Checks that the walking and riding cameras trade places, and that the water camera keeps its
 * height. SwitchRig puts the follow camera, two orbit-style cameras and a ChangeCamera on one
 * object, and its two expect methods describe the only states the switch may be in. The water test
 * needs no rig: it moves a swimmer and compares the view's position after each walk.
 */
#include <gtest/gtest.h>

#include "engine/core/class_registry.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "game/cameras/change_camera.h"
#include "game/cameras/flat_follow_camera.h"
#include "game/tests/cameras_fixture.h"
#include "game/tests/walk_to.h"

using namespace camera_test;
using engine::Vec3;

namespace {

// PlayerCamera2 is made through the class registry by name. The downcast relies on the registered
// class deriving from PlayerCamera1.
PlayerCamera1& add_player_camera_2(engine::SceneObject& object) {
    auto camera = engine::ClassRegistry::global().find("PlayerCamera2")->instantiate();
    return static_cast<PlayerCamera1&>(object.add_component(std::move(camera)));
}

// The game camera with both cameras, the jump button and the horse panel. A
// PlayerCamera2 comes first on the object: the switch must leave it alone.
struct SwitchRig {
    SwitchRig() {
        follow.target = w.target;
        second.target = w.target;
        // Jump starts hidden, so seeing it active in the first walking check proves that the
        // switcher turned it on.
        jump.set_active(false);
        switcher.jump = &jump;
        switcher.horsepanel = &horsepanel;
    }

    // Members are built in the order written. The world must come first because every later one is
    // created from it, and second must stay ahead of orbit to give the component order the test is
    // about.
    CameraWorld w;
    engine::FollowCamera& follow = w.camera_object->add_component<engine::FollowCamera>();
    PlayerCamera1& second = add_player_camera_2(*w.camera_object);
    PlayerCamera1& orbit = w.add_orbit_camera();
    engine::SceneObject& jump = w.world.create_object("Jump");
    engine::SceneObject& horsepanel = w.world.create_object("HorsePanel");
    ChangeCamera& switcher = w.camera_object->add_component<ChangeCamera>();

    void expect_walking() const {
        EXPECT_TRUE(follow.enabled());
        EXPECT_FALSE(orbit.enabled());
        EXPECT_TRUE(jump.active_self());
        EXPECT_FALSE(horsepanel.active_self());
    }
    void expect_riding() const {
        EXPECT_FALSE(follow.enabled());
        EXPECT_TRUE(orbit.enabled());
        EXPECT_FALSE(jump.active_self());
        EXPECT_TRUE(horsepanel.active_self());
    }
};

}  // namespace

TEST(ChangeCamera, StartsWalkingAndEachChangeFlips) {
    SwitchRig rig;
    rig.w.world.step(camera_frame);
    rig.expect_walking();
    rig.w.world.invoke(rig.switcher, "Change");
    rig.expect_riding();
    rig.w.world.invoke(rig.switcher, "Change");
    rig.expect_walking();
    // Both changes have run by now, and the other camera is still enabled. The class names tell
    // the two apart, since both are held as PlayerCamera1.
    EXPECT_TRUE(rig.second.enabled());
    EXPECT_EQ(rig.second.class_name(), "PlayerCamera2");
    EXPECT_EQ(rig.orbit.class_name(), "PlayerCamera1");
    EXPECT_TRUE(rig.w.world.log().lines().empty());
}

TEST(Watercam, FollowsAcrossAtItsOwnHeight) {
    engine::World world;
    engine::SceneObject& swimmer = world.create_object("Swimmer");
    engine::SceneObject& view = world.create_object("WaterView");
    view.transform().set_position({0, 17.7f, 0});
    view.add_component<FlatFollowCamera>().trans = &swimmer;
    // The swimmer goes once above and once below 17.7, so a view that copied y in either direction
    // would fail.
    for (Vec3 place : {Vec3{3, 20, -4}, Vec3{-8, 2, 11}}) {
        walk_to(world, swimmer, place, camera_frame);
        EXPECT_EQ(view.transform().position(), (Vec3{place.x, 17.7f, place.z}));
    }
}
