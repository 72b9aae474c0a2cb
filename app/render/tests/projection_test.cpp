/*
 * Holds the window's matrices to the engine's own answers: camera_matrix against the camera's
 * screen points, the perspective's depth against its clip distances, and model_matrix against a
 * renderer's bounds. Each test that needs a scene builds its own World, so none depends on
 * another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "app/render/mat4.h"
#include "app/render/world_renderer.h"
#include "engine/platform/screen.h"

using namespace engine;
using quarnel::render::camera_matrix;
using quarnel::render::Mat4;
using quarnel::render::model_matrix;

namespace {

struct CameraPose {
    Vec3 position;
    Vec3 euler;
    float fov;
};

}  // namespace

// What the window draws must land where the game thinks it is: the pixel the
// engine's camera gives for a world point is the one the window's matrices
// put it on.
TEST(WindowProjection, WorldPointsLandOnTheCamerasScreenPoints) {
    World world;
    // The resolution gives the camera its aspect, and the same 640 and 360 turn clip space into
    // pixels below; change them together.
    world.service<Screen>().set_resolution(640, 360, false);
    Camera& camera = world.create_object("Eye").add_component<Camera>();
    const CameraPose poses[] = {
        {{0, 2, -10}, {0, 0, 0}, 60}, {{3, 8, -4}, {35, 20, 0}, 45}, {{-5, 1, 6}, {10, 200, 5}, 75}};
    const Vec3 points[] = {{0, 0, 0}, {1.5f, 2, 3}, {-4, 0.5f, 2}, {2, -1, 8}};
    for (const CameraPose& pose : poses) {
        camera.transform().set_position(pose.position);
        camera.transform().set_euler_angles(pose.euler);
        camera.field_of_view = pose.fov;
        const Mat4 m = camera_matrix(camera);
        for (Vec3 p : points) {
            const Vec3 expected = camera.world_to_screen_point(p);
            // The division by depth would mirror a point behind the camera onto the screen, so
            // comparing it would mean nothing.
            if (expected.z <= camera.near_clip) continue;  // behind: not drawn
            const Vec3 ndc = m.project(p);
            SCOPED_TRACE(to_string(pose.position) + " " + to_string(p));
            // From -1..1 to pixels: 0 goes to (0 + 1) / 2 * 640 = 320, the middle column. Height
            // isn't flipped, as both sides count y upwards.
            EXPECT_NEAR((ndc.x + 1) / 2 * 640, expected.x, 1e-2);
            EXPECT_NEAR((ndc.y + 1) / 2 * 360, expected.y, 1e-2);
            EXPECT_GT(ndc.z, -1);
            EXPECT_LT(ndc.z, 1);
        }
    }
}

TEST(WindowProjection, DepthRunsFromNearToFarClip) {
    const Mat4 p = Mat4::perspective(60, 16.0f / 9, 0.5f, 200);
    // Points ahead have positive z here, and the near distance maps to -1 and the far one to 1, as
    // OpenGL's depth range wants.
    EXPECT_NEAR(p.project({0, 0, 0.5f}).z, -1, 1e-5);
    EXPECT_NEAR(p.project({0, 0, 200}).z, 1, 1e-4);
    EXPECT_LT(p.project({0, 0, 10}).z, p.project({0, 0, 20}).z);
}

// A renderer's unit shape, placed by the model matrix, spans the renderer's
// own world bounds.
TEST(WindowProjection, ModelMatrixFillsTheRenderersBounds) {
    World world;
    SceneObject& parent = world.create_object("Parent");
    parent.transform().set_position({2, 0, -3});
    parent.transform().set_local_scale({2, 1, 1});
    SceneObject& o = world.create_object("Box");
    o.set_parent(&parent, false);
    // In the parent's space: its scale of 2 and position put the box at x = 2 + 2 * 1 = 4, y = 1,
    // z = -3. With its size and centre it then spans 3..5, 1..4 and -4..-2.
    o.transform().set_local_position({1, 1, 0});
    Renderer& r = o.add_component<Renderer>();
    r.size = {1, 3, 2};
    r.center = {0, 1.5f, 0};
    const Mat4 m = model_matrix(r);
    const Bounds b = r.bounds();
    // Starts inside out, so the first corner replaces both ends.
    Vec3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                Vec3 c = m.project({x, y, z});
                low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
                high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
            }
    for (auto [got, want] : {std::pair{low, b.min}, std::pair{high, b.max}}) {
        EXPECT_NEAR(got.x, want.x, 1e-4);
        EXPECT_NEAR(got.y, want.y, 1e-4);
        EXPECT_NEAR(got.z, want.z, 1e-4);
    }
}
