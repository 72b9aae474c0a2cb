// A UI object kept over a point of the world: placed where the main camera
// sees the point, smaller far away, whole on the screen near an edge, hidden
// when the point is off the screen, behind the camera, too far or gone.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/tests/ui_fixture.h"
#include "engine/ui/world_pin.h"

using namespace engine;

namespace {

struct Pinned : engine::testing::UiWorld {
    SceneObject& eye = world.create_object("Eye");
    SceneObject& sign = world.create_object("Sign");
    RectLayout& tag = element("Tag", canvas_object, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, -10}, {40, 10});
    SceneObject& words = world.create_object("Words");
    WorldPin& pin = tag.object().add_component<WorldPin>();

    Pinned() {
        eye.set_tag("MainCamera");
        eye.add_component<Camera>();
        words.set_parent(&tag.object(), false);
        pin.target = sign;
        pin.lift = {0, 1, 0};
        pin.near_distance = 10;
        pin.max_distance = 50;
        pin.far_scale = 0.5f;
    }
};

}  // namespace

TEST_F(Pinned, SitsWhereTheCameraSeesItsPointAndShrinksWithTheDistance) {
    struct Case {
        Vec3 sign;
        Vec2 centre;  // screen pixels, from the lower left
        float scale;
    };
    // The camera at the origin looks along +z; the sign's point, lifted onto
    // that axis, is the middle of the 800 x 600 screen.
    const Case cases[] = {
        {{0, -1, 10}, {400, 300}, 1},
        {{0, -1, 30}, {400, 300}, 0.75f},
        {{0, -1, 50}, {400, 300}, 0.5f},
    };
    for (const Case& c : cases) {
        sign.transform().set_position(c.sign);
        frame();
        EXPECT_TRUE(pin.shown());
        EXPECT_TRUE(words.active_self());
        const Rect r = tag.screen_rect();
        EXPECT_NEAR(r.x + r.width / 2, c.centre.x, 0.01) << c.sign.z;
        EXPECT_NEAR(r.y + r.height / 2, c.centre.y, 0.01) << c.sign.z;
        EXPECT_NEAR(tag.transform().local_scale().x, c.scale, 1e-4) << c.sign.z;
    }
    sign.transform().set_position({5, -1, 10});
    frame();
    EXPECT_GT(tag.screen_rect().x + tag.screen_rect().width / 2, 400) << "a point to the right is right of the middle";
    // 10 ahead the screen's half width is 10 tan 30 x 4 / 3 = 7.698: this
    // point is 5 pixels from the right edge, and the 80 wide tag stays whole.
    sign.transform().set_position({7.6f, -1, 10});
    frame();
    EXPECT_TRUE(words.active_self());
    EXPECT_NEAR(tag.screen_rect().x, 720, 0.01);
}

TEST_F(Pinned, HidesItsChildrenOffTheScreenBehindTheCameraTooFarAndWhenItsTargetIsGone) {
    const Vec3 places[] = {{0, 0, -10}, {0, 0, 51}, {9, 0, 10}};
    for (Vec3 at : places) {
        sign.transform().set_position(at);
        frame();
        EXPECT_FALSE(words.active_self()) << at.z;
    }
    sign.transform().set_position({0, 0, 20});
    frame();
    EXPECT_TRUE(words.active_self());
    world.destroy(sign);
    frame();
    frame();
    EXPECT_FALSE(words.active_self());
    EXPECT_FALSE(pin.shown());
}
