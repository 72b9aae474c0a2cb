/*
 * Checks when a renderer counts as visible, how its bounds follow its transform, how a camera maps
 * between pixels and the world, what the top view paints and which renderers a world lists. The
 * camera tests build on View, a world holding one tagged camera at the origin; the last two need
 * no camera and use a bare world. Several tests change one scene step by step, so their later
 * expectations rest on the state left by the earlier lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/top_view.h"

using namespace engine;

namespace {

// A main camera at the origin looking along +z, 60 degrees high, far plane at 100.
struct View {
    // The world is declared first because the two references below are initialised from it in
    // declaration order.
    World world;
    SceneObject& eye = world.create_object("Eye");
    Camera& camera = eye.add_component<Camera>();
    View() {
        // The tag is what sets this camera apart from an untagged one when Camera::main chooses.
        eye.set_tag("MainCamera");
        camera.far_clip = 100;
    }
    // The renderer keeps its default size, which the boundary rows in the visibility table depend
    // on.
    Renderer& prop_at(Vec3 p) {
        SceneObject& o = world.create_object("Prop");
        o.transform().set_position(p);
        return o.add_component<Renderer>();
    }
};

}  // namespace

TEST(PhysicsVisibility, InsideTheViewVolumeOfAnyEnabledCamera) {
    struct Case {
        const char* name;
        Vec3 at;
        // Null when the row needs no change beyond placing the prop; the loop tests it before
        // calling.
        std::function<void(View&, Renderer&)> change;
        bool visible;
    };
    // At depth 10 the view is 10 * tan(30) = 5.77 high from the centre and, at 16:9, 10.26 wide
    // from the centre. A box reaching half a unit each way therefore starts at 10.2 when placed at
    // x 10.7 and is partly in, while at y 7 it starts at 6.5 and is out. At z 100.4 it starts at
    // 99.9, just inside the far plane.
    const std::vector<Case> cases = {
        {"ahead", {0, 0, 10}, nullptr, true},
        {"behind", {0, 0, -10}, nullptr, false},
        {"beyond the far plane", {0, 0, 150}, nullptr, false},
        {"straddling the far plane", {0, 0, 100.4f}, nullptr, true},
        {"nearer than the near plane", {0, 0, -0.6f}, nullptr, false},
        {"off to the side", {20, 0, 10}, nullptr, false},
        {"at the side edge, partly in", {10.7f, 0, 10}, nullptr, true},
        {"above the top edge", {0, 7, 10}, nullptr, false},
        {"camera disabled", {0, 0, 10}, [](View& v, Renderer&) { v.camera.set_enabled(false); }, false},
        {"camera object inactive", {0, 0, 10}, [](View& v, Renderer&) { v.eye.set_active(false); }, false},
        {"renderer disabled", {0, 0, 10}, [](View&, Renderer& r) { r.set_enabled(false); }, false},
        {"seen by a second camera only",
         {0, 0, -10},
         [](View& v, Renderer&) {
             SceneObject& back = v.world.create_object("Back");
             // Half a turn about y makes this camera look along -z, so the prop is ahead of it and
             // still behind the first one. It carries no tag: visibility is not limited to the
             // main camera.
             back.transform().set_euler_angles({0, 180, 0});
             back.add_component<Camera>();
         },
         true},
        {"a large one whose centre is behind",
         {0, 0, -10},
         [](View&, Renderer& r) {
             // Thirty deep around z -10 spans -25 to 5, so the front part reaches into the view
             // although the centre does not.
             r.size = {1, 1, 30};
         },
         true},
    };
    for (const Case& c : cases) {
        // A new view for each row, since some rows disable the camera or add a second one.
        View v;
        Renderer& r = v.prop_at(c.at);
        if (c.change) c.change(v, r);
        EXPECT_EQ(r.is_visible(), c.visible) << c.name;
    }
}

TEST(PhysicsVisibility, RendererBoundsFollowScaleRotationAndShape) {
    View v;
    Renderer& r = v.prop_at({1, 2, 3});
    r.size = {2, 4, 6};
    r.center = {0, 1, 0};
    // Scale applies to both size and centre before the position is added. The size becomes 4 x 4 x
    // 6 and the centre (1, 3, 3), which gives the corners (-1, 1, 0) and (3, 5, 6).
    r.object().transform().set_local_scale({2, 1, 1});
    Bounds b = r.bounds();
    EXPECT_EQ(b.min, (Vec3{-1, 1, 0}));
    EXPECT_EQ(b.max, (Vec3{3, 5, 6}));
    r.shape = RenderShape::plane;
    EXPECT_EQ(r.bounds().size().y, 0);
    // A quarter turn about y swaps the x extent of 4 with the z extent of 6. The comparison allows
    // a small error because the rotation goes through rounded arithmetic.
    r.object().transform().set_euler_angles({0, 90, 0});
    EXPECT_NEAR(r.bounds().size().x, 6, 1e-4f);
    EXPECT_NEAR(r.bounds().size().z, 4, 1e-4f);
}

TEST(PhysicsVisibility, MainCameraAspectAndScreenPoints) {
    View v;
    SceneObject& other = v.world.create_object("Other");
    other.add_component<Camera>();
    EXPECT_EQ(Camera::main(v.world), &v.camera);
    EXPECT_EQ(Camera::all(v.world).size(), 2u);
    // With the tagged camera's object inactive there is no main camera at all; the untagged one
    // does not step in.
    v.eye.set_active(false);
    EXPECT_EQ(Camera::main(v.world), nullptr);
    v.eye.set_active(true);

    EXPECT_EQ(v.camera.pixel_size(), (Vec2{1920, 1080}));
    EXPECT_FLOAT_EQ(v.camera.aspect(), 1920.0f / 1080.0f);
    // Until an aspect is set by hand it follows the screen: 2160 / 1080 = 2.
    v.world.service<Screen>().set_resolution(2160, 1080, true);
    EXPECT_FLOAT_EQ(v.camera.aspect(), 2);
    v.world.service<Screen>().set_resolution(1920, 1080, false);
    // The screen is back at 16:9 first, so an aspect of 2 can only come from this call.
    v.camera.set_aspect(2);
    EXPECT_FLOAT_EQ(v.camera.aspect(), 2);
    v.camera.set_aspect(-1);  // ignored
    EXPECT_FLOAT_EQ(v.camera.aspect(), 2);
    // The pixel checks below need the screen's own 16:9 again, with its centre at (960, 540).
    v.camera.reset_aspect();

    v.eye.transform().set_position({0, 10, 0});
    // The pitch also turns the camera's own up from +y to +z, which fixes the directions expected
    // below.
    v.eye.transform().set_euler_angles({90, 0, 0});  // looking straight down
    Ray centre = v.camera.screen_point_to_ray({960, 540});
    EXPECT_NEAR(distance(centre.direction, {0, -1, 0}), 0, 1e-5f);
    // Rays start on the near plane, not at the camera, so the origin lies near_clip below height
    // 10.
    EXPECT_NEAR(distance(centre.origin, {0, 10 - v.camera.near_clip, 0}), 0, 1e-5f);
    // The top edge of the picture lies half the field of view from the centre.
    Ray top = v.camera.screen_point_to_ray({960, 1080});
    EXPECT_NEAR(angle_between(top.direction, centre.direction), 30, 1e-3f);
    EXPECT_GT(dot(top.direction, Vec3::forward()), 0);  // screen up is the camera's up

    // At depth 10 one unit covers 540 / 5.77, about 93.5 pixels, so this point lands near (1241,
    // 353): right of the centre for x 3 and below it for z -2. The z of a screen point is the
    // depth along the view, here the full height of 10.
    Vec3 ground{3, 0, -2};
    Vec3 screen = v.camera.world_to_screen_point(ground);
    EXPECT_NEAR(screen.z, 10, 1e-4f);
    EXPECT_GT(screen.x, 960);
    EXPECT_LT(screen.y, 540);
    EXPECT_NEAR(distance(v.camera.screen_to_world_point(screen), ground), 0, 1e-3f);
    // Walking along the ray by the distance from its own origin to the point must end at that
    // point, which ties the ray to the two conversions above.
    Ray through = v.camera.screen_point_to_ray({screen.x, screen.y});
    EXPECT_NEAR(distance(through.at(distance(through.origin, ground)), ground), 0, 1e-3f);
}

TEST(PhysicsVisibility, TopViewDrawsRenderersElseColliders) {
    auto centre_pixel = [](World& world) {
        Picture p = draw_top_view(world, 20, 20);
        // Three bytes per pixel, row after row: row 10, column 10 of a picture 20 wide starts at
        // byte 210 * 3 = 630.
        const std::uint8_t* px = &p.rgb[(10 * 20 + 10) * 3];
        return std::vector<int>{px[0], px[1], px[2]};
    };
    World world;
    SceneObject& plate = world.create_object("Plate");
    plate.add_component<BoxCollider>().is_trigger = true;
    EXPECT_EQ(centre_pixel(world), (std::vector<int>{89, 191, 115}));  // a trigger's green
    // The same object now has both a collider and a renderer, and the renderer's colour wins.
    plate.add_component<Renderer>().color = {1, 0, 0, 1};
    EXPECT_EQ(centre_pixel(world), (std::vector<int>{255, 0, 0}));
}

TEST(PhysicsVisibility, TheWorldListsItsEnabledRenderers) {
    World world;
    std::vector<Renderer*> made;
    for (const char* name : {"A", "B", "C", "D"}) made.push_back(&world.create_object(name).add_component<Renderer>());
    // Sorted by address, so the checks compare which renderers are listed and not their order.
    auto listed = [&] {
        std::vector<Renderer*> out = Renderer::all(world);
        std::sort(out.begin(), out.end());
        return out;
    };
    auto only = [](std::vector<Renderer*> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    EXPECT_EQ(listed(), only(made));
    // Two separate ways to drop out of the list: the component is disabled, or the object that
    // holds it is inactive.
    made[0]->set_enabled(false);
    made[2]->object().set_active(false);
    EXPECT_EQ(listed(), only({made[1], made[3]}));
    made[2]->object().set_active(true);
    world.destroy(made[3]->object());
    // The destroyed object has to be out of the list once a step has run; made[3] is not used
    // after this.
    world.step(0.02f);
    EXPECT_EQ(listed(), only({made[1], made[2]}));
}
