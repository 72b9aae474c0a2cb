// A world with an 800 x 600 screen and a canvas, for UI tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"

namespace engine::testing {

struct UiWorld : ::testing::Test {
    World world;
    SceneObject& canvas_object = world.create_object("Canvas");
    Canvas& canvas = canvas_object.add_component<Canvas>();

    UiWorld() { world.service<Screen>().set_resolution(800, 600, false); }

    // A UI object under `parent` with the given anchors and offsets.
    RectLayout& element(const char* name, SceneObject& parent, Vec2 anchor_min, Vec2 anchor_max, Vec2 offset_min,
                        Vec2 offset_max) {
        SceneObject& o = world.create_object(name);
        o.set_parent(&parent, false);
        auto& layout = o.add_component<RectLayout>();
        layout.anchor_min = anchor_min;
        layout.anchor_max = anchor_max;
        layout.offset_min = offset_min;
        layout.offset_max = offset_max;
        return layout;
    }

    // A hit-testable square from (x, y) of side `size` in screen pixels.
    SceneObject& square(const char* name, SceneObject& parent, float x, float y, float size) {
        RectLayout& l = element(name, parent, {0, 0}, {0, 0}, {x, y}, {x + size, y + size});
        l.object().add_component<Image>();
        return l.object();
    }

    void point_at(Vec2 p) { world.input().feed_pointer_position(p); }
    void press(bool down) { world.input().feed_pointer_button(0, down); }
    void frame() { world.step(0.02f); }
};

}  // namespace engine::testing
