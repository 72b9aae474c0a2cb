// A bundled scene played in a world of its own on the repository's content,
// with a data folder of its own, at the fixed 0.02-second frame of a play.
// The menu comes first, as for a player, for what it keeps across loads.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"

struct BundledScene {
    TempFolder data;
    engine::World world{{QUARNEL_CONTENT_DIR, data.path(), 1}};

    explicit BundledScene(const std::string& scene) {
        world.scenes().load("ToMenu");
        frames(1);
        if (scene == "ToMenu") return;
        world.scenes().load(scene);
        frames(1);
    }
    // Nothing these tests play should reach the log as an error.
    ~BundledScene() {
        for (const engine::LogLine& line : world.log().lines())
            EXPECT_NE(line.level, engine::LogLevel::error) << line.text;
    }

    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* o = world.find_path(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    engine::SceneObject& player() { return object("Player"); }
    engine::Vec3 player_position() { return player().transform().position(); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world.step(0.02f);
    }
    // A press and release of the primary pointer a frame apart, as a click or a tap.
    void tap(engine::Vec2 at) {
        world.input().feed_pointer_position(at);
        world.input().feed_pointer_button(0, true);
        frames(1);
        world.input().feed_pointer_button(0, false);
        frames(1);
    }
    void seconds(float s) { frames(static_cast<int>(s / 0.02f + 0.5f)); }
    // Holds the move axes for a while, as the keys or the joystick would, then lets go.
    void walk(float horizontal, float vertical, float s) {
        world.input().feed_axis("Horizontal", horizontal);
        world.input().feed_axis("Vertical", vertical);
        seconds(s);
        world.input().feed_axis("Horizontal", 0);
        world.input().feed_axis("Vertical", 0);
        frames(1);
    }
};
