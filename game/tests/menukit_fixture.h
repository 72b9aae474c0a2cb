// The three-page fixture menu of game/tests/data/menukit/menu.json on a
// 1920 x 1080 screen, with the repository's templates, driven by the pointer
// at fixed 0.02-second frames.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/core/scene_file.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_layout.h"
#include "game/menukit/pavo_manager.h"

namespace menukit_testing {

inline engine::WorldConfig repository_content() {
    engine::WorldConfig config;
    config.content_dir = QUARNEL_CONTENT_DIR;
    return config;
}

struct MenuWorld {
    engine::World world{repository_content()};

    // Nothing the kit does in these tests should reach the log as an error.
    ~MenuWorld() { EXPECT_EQ(errors(), ""); }
    std::string errors() {
        std::string out;
        for (const engine::LogLine& line : world.log().lines())
            if (line.level == engine::LogLevel::error) out += line.text + "\n";
        return out;
    }

    // Builds the fixture; its components start at the first frame, so a test
    // may still change the manager's fields.
    void load(const char* file = "menukit/menu.json") {
        engine::Scene& scene = world.scenes().create_scene("menu");
        auto built = engine::SceneFile::read(std::string(QUARNEL_TEST_DATA) + "/" + file)->build(world);
        for (auto& root : built) scene.adopt(std::move(root));
    }

    engine::SceneObject& object(const std::string& path) {
        engine::SceneObject* o = world.find_path(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    Pavo_Manager& manager() { return *object("Canvas").get_component<Pavo_Manager>(); }
    bool shown(const std::string& path) { return object(path).active_in_hierarchy(); }
    engine::RectLayout& layout(const std::string& path) { return *object(path).get_component<engine::RectLayout>(); }
    // The strip's offset; it sits at minus the current page's place.
    engine::Vec2 strip() { return layout("Canvas/Main").offset_min; }
    // Which of the three pages are active, as "1", "13", "123".
    std::string pages_shown() {
        std::string out;
        for (const char* page : {"1", "2", "3"})
            if (shown(std::string("Canvas/Main/Page") + page)) out += page;
        return out;
    }

    // The camera's near-plane x of a screen point: what drags are measured in.
    engine::Vec3 near_point(engine::Vec2 pixel) {
        return engine::Camera::main(world)->screen_point_to_ray(pixel).origin;
    }

    void frame() { world.step(0.02f); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void point(engine::Vec2 p) { world.input().feed_pointer_position(p); }
    void press(engine::Vec2 p) {
        point(p);
        world.input().feed_pointer_button(0, true);
        frame();
    }
    void release() {
        world.input().feed_pointer_button(0, false);
        frame();
    }
    // Moves the held pointer in even steps, one frame each, ending exactly at `to`.
    void drag_to(engine::Vec2 from, engine::Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            point(i == steps ? to : from + (to - from) * t);
            frame();
        }
    }
    void swipe(engine::Vec2 from, engine::Vec2 to, int steps = 5) {
        press(from);
        drag_to(from, to, steps);
        release();
    }
    // Long enough for any snap of the default 0.5 seconds to finish.
    void settle() { frames(30); }
};

}  // namespace menukit_testing
