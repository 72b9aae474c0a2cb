/*
 * Checks that a debug line is kept for the frame that drew it and no longer. Drawer adds one line
 * per frame from its hook until the test switches it off, and the service's list is read after
 * each stretch of steps.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/debug_lines.h"

using namespace engine;

namespace {

struct Drawer : Behaviour {
    bool drawing = true;
    void on_frame() override {
        // A ray is a start and an offset, stored as two end points: (1, 2, 3) + (0, 0, 4) ends at
        // (1, 2, 7).
        if (drawing) world().service<DebugLines>().draw_ray({1, 2, 3}, {0, 0, 4}, DebugLines::red);
    }
};

}  // namespace

TEST(DebugLines, ALineLastsForTheFrameThatDrewIt) {
    World world;
    Drawer& drawer = world.create_object("Drawer").add_component<Drawer>();
    world.step(0.02f);
    world.step(0.02f);
    const auto& lines = world.service<DebugLines>().lines();
    ASSERT_EQ(lines.size(), 1u);  // the first frame's line is gone
    EXPECT_EQ(lines[0].from, (Vec3{1, 2, 3}));
    EXPECT_EQ(lines[0].to, (Vec3{1, 2, 7}));
    EXPECT_EQ(lines[0].color, DebugLines::red);
    drawer.drawing = false;
    world.step(0.02f);
    EXPECT_TRUE(world.service<DebugLines>().lines().empty());
}
