// Every bundled scene with something to draw has its main camera start where
// a player can see it: outside every shape, with something under it to stand on, and
// nothing just over it (a camera under the floor sees the floor's underside).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

TEST(CameraStart, EverySceneIsSeenFromAboveItsGroundAndOutsideItsShapes) {
    int scenes_with_camera = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(QUARNEL_CONTENT_DIR) / "scenes")) {
        if (entry.path().extension() != ".json") continue;
        const std::string scene =
            std::filesystem::relative(entry.path(), std::filesystem::path(QUARNEL_CONTENT_DIR) / "scenes")
                .replace_extension()
                .string();
        SCOPED_TRACE(scene);
        TempFolder data;
        World world({QUARNEL_CONTENT_DIR, data.path(), 1});
        world.service<Screen>().set_resolution(640, 360, false);
        world.scenes().load(scene);
        for (int frame = 0; frame < 10; ++frame) world.step(0.02f);
        const Camera* camera = Camera::main(world);
        if (!camera || Renderer::all(world).empty()) continue;  // a screen of UI alone, as the loading screens
        ++scenes_with_camera;
        const Vec3 eye = camera->transform().position();
        bool ground_under = false;
        for (const Renderer* r : Renderer::all(world)) {
            const Bounds b = r->bounds();
            const bool over = eye.x >= b.min.x && eye.x <= b.max.x && eye.z >= b.min.z && eye.z <= b.max.z;
            EXPECT_FALSE(b.contains(eye)) << "inside " << r->object().name();
            if (over && b.max.y <= eye.y) ground_under = true;
            if (over && b.min.y > eye.y) {
                EXPECT_GT(b.min.y, eye.y + 2) << "just over the camera: " << r->object().name();
            }
        }
        EXPECT_TRUE(ground_under) << "nothing under the camera at " << to_string(eye);
    }
    EXPECT_GE(scenes_with_camera, 6);
}
