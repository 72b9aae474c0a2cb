// Plays a script in the real window on a scene and checks that every
// expectation held; the screenshots land in `shots`. Gives the transcript.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/run_quarnel.h"
#include "app/window/tests/screenshot_png.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/tests/temp_folder.h"
#include "engine/ui/rect_layout.h"

inline std::string play_in_window(const std::filesystem::path& content, const std::string& scene,
                                  const std::filesystem::path& script, const std::filesystem::path& shots, int width,
                                  int height, int expectations) {
    TempFolder data;
    const ProgramRun run =
        run_quarnel({"window", "--content", content.string(), "--scene", scene, "--data-dir", data.path().string(),
                     "--script", script.string(), "--screenshots", shots.string(), "--width", std::to_string(width),
                     "--height", std::to_string(height)});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("expectations " + std::to_string(expectations) + ", failures 0"), std::string::npos)
        << run.out;
    return run.out;
}

namespace window_test {

// A scene played headless for one frame on a screen of the window's size, to
// ask where it lays things out.
struct HeadlessLayout {
    engine::World world;

    HeadlessLayout(const std::filesystem::path& content, const std::string& scene, int width, int height)
        : world({content, {}, 1}) {
        world.service<engine::Screen>().set_resolution(width, height, false);
        world.scenes().load(scene);
        world.step(0.02f);
    }
    Rect rect(const char* path) { return world.find_path(path)->get_component<engine::RectLayout>()->screen_rect(); }
};

// The script lines of a pointer click at the centre of `r`, as a player's
// tap: move, press, release, each given a few frames.
inline std::string pointer_click(Rect r) {
    const std::string at = point(r.center());
    return "pointer move " + at + "\nframes 2\npointer down " + at + "\nframes 2\npointer up " + at + "\nframes 3\n";
}

// A screenshot of the whole window that is more than one flat colour.
inline void expect_whole_picture(const Png& shot, int width, int height) {
    ASSERT_EQ(shot.width, width);
    ASSERT_EQ(shot.height, height);
    EXPECT_GT(shot.colours_in({0, 0, static_cast<float>(width), static_cast<float>(height)}).size(), 20u)
        << "nearly one flat colour";
}

}  // namespace window_test
