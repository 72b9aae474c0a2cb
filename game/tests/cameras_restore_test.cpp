/*
 * Checks what the orbit camera does to its target on its first frame, with and without a
 * SaveSystem holding a stored place. Each case builds a fresh CameraWorld, sets the store, the
 * target and the camera angles, and only then adds the camera component. One step runs the
 * start-up, and the results are read back from the target's transform and from the camera's own x
 * and y.
 */
#include <gtest/gtest.h>

#include "game/progress/save_system.h"
#include "game/tests/cameras_fixture.h"

using namespace camera_test;
using engine::Vec3;

TEST(OrbitCameraRestore, PutsTheTargetAtTheStoredPlaceOnlyInTheCity) {
    struct Case {
        const char* scene;
        bool saved;
        bool restored;
    };
    // A restore needs both the saved flag and the exact scene name, so "ToCity" and the lower-case
    // "city" leave the target alone although a place is stored.
    const Case cases[] = {
        {"City", true, true},
        {"City", false, false},
        {"ToCity", true, false},
        {"city", true, false},
    };
    for (const Case& c : cases) {
        CameraWorld w(c.scene);
        SaveSystem& store = w.world.create_object("Store").add_component<SaveSystem>();
        store.pos = {100, 20, 50};
        store.rot = 90;
        store.saved = c.saved;
        w.target->transform().set_position({1, 2, 3});
        // Unrestored, the camera takes the yaw of 10 into x and the pitch of 20 into y.
        w.camera_object->transform().set_euler_angles({20, 10, 0});
        PlayerCamera1& camera = w.add_orbit_camera();
        w.world.step(camera_frame);

        Vec3 place = w.target->transform().position();
        Vec3 target_angles = w.target->transform().euler_angles();
        if (c.restored) {
            EXPECT_EQ(place, (Vec3{100, 20, 50})) << c.scene;
            // Half a turn is added to the stored heading: 90 + 180 = 270.
            EXPECT_NEAR(target_angles.y, 270, 1e-3f) << "the stored heading, turned round";
            // Pitch and roll from the quaternion components read as degrees: within one.
            EXPECT_LT(std::abs(angle_off(target_angles.x, 0)), 1);
            EXPECT_LT(std::abs(angle_off(target_angles.z, 0)), 1);
            EXPECT_NEAR(camera.x, 270, 1e-3f) << "the camera turns with the target";
        } else {
            EXPECT_EQ(place, (Vec3{1, 2, 3})) << c.scene;
            EXPECT_NEAR(target_angles.y, 0, 1e-3f) << c.scene;
            EXPECT_NEAR(camera.x, 10, 1e-3f) << c.scene;
            EXPECT_NEAR(camera.y, 20, 1e-3f) << c.scene;
        }
    }
}

TEST(OrbitCameraRestore, WithoutAPositionStoreTheCameraStillStarts) {
    CameraWorld w("City");
    // The cursor starts visible so that finding it hidden later proves the camera's start ran.
    w.world.input().set_cursor_visible(true);
    w.target->transform().set_position({1, 2, 3});
    w.camera_object->transform().set_euler_angles({20, 10, 0});
    PlayerCamera1& camera = w.add_orbit_camera();
    camera.visibleMouseCursor = false;
    w.world.step(camera_frame);
    EXPECT_EQ(w.target->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_FALSE(w.world.input().cursor_visible());
    EXPECT_NEAR(camera.x, 10, 1e-3f);
    EXPECT_NEAR(camera.y, 20, 1e-3f);
    EXPECT_TRUE(w.world.log().lines().empty());
}
