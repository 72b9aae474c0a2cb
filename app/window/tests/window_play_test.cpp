// Plays the test scene in the real window on the display the test runs under,
// as a player: presses the reward button with the pointer, takes screenshots
// with F9 and reads them back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/window/tests/screenshot_png.h"
#include "app/window/tests/window_run.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_layout.h"

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;
using window_test::expect_whole_picture;
using window_test::Png;
using window_test::Rgb;

namespace {

constexpr int width = 640, height = 360;
const fs::path content = fs::path(QUARNEL_TEST_DATA) / "window";

// Where the scene lays things out on a screen of the window's size, asked of
// the engine headless.
struct Layout {
    Rect money;
    Vec2 red_box, ground;

    Layout() {
        engine::World world({content, {}, 1});
        world.service<engine::Screen>().set_resolution(width, height, false);
        world.scenes().load("WindowTest");
        world.step(0.02f);
        auto rect = [&](const char* path) {
            return world.find_path(path)->get_component<engine::RectLayout>()->screen_rect();
        };
        money = rect("Canvas/MoneyPanel/Money");
        const engine::Camera& camera = *engine::Camera::main(world);
        auto screen = [&](engine::Vec3 p) {
            engine::Vec3 s = camera.world_to_screen_point(p);
            return Vec2{s.x, s.y};
        };
        red_box = screen({-3, 1, 0});
        ground = screen({-8, 0, -2});
    }
};

}  // namespace

TEST(WindowPlay, TheClickedButtonPaysAndTheScreenshotsShowTheWorldAndTheCounter) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const Layout layout;
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::cout << "screenshots of this run: " << shots.string() << std::endl;

    std::ofstream(shots / "click.script") << "input-only\n"
                                             "frames 10\n"
                                             "expect Progress Save money 0\n"
                                             "key press f9\n"
                                             "frames 3\n"
                                             "press Canvas/RewardButton\n"
                                             "expect Progress Save money 10000\n"
                                             "key press f9\n"
                                             "frames 3\n"
                                             "expect log screen captured to screenshot2.png\n";
    play_in_window(content, "WindowTest", shots / "click.script", shots, width, height, 3);

    const Png before(shots / "screenshot1.png"), after(shots / "screenshot2.png");
    for (const Png* shot : {&before, &after}) {
        expect_whole_picture(*shot, width, height);
        const Rgb box = shot->at(layout.red_box), grass = shot->at(layout.ground);
        EXPECT_TRUE(box.r > 2 * box.g && box.r > 2 * box.b) << box.r << " " << box.g << " " << box.b;
        EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << grass.r << " " << grass.g << " " << grass.b;
        // The counter's glyphs stand out from its panel.
        EXPECT_GE(shot->colours_in(layout.money).size(), 2u);
    }
    // "0" became "10,000": the counter's pixels changed, the world's did not.
    std::size_t changed = 0, total = 0;
    for (float x = layout.money.x; x < layout.money.x + layout.money.width; ++x)
        for (float y = layout.money.y; y < layout.money.y + layout.money.height; ++y, ++total)
            changed += before.at({x, y}) != after.at({x, y});
    EXPECT_GT(changed, total / 50) << changed << " of " << total;
    EXPECT_EQ(before.at(layout.red_box), after.at(layout.red_box));
}

// Below a render scale of 1 the world is drawn smaller and stretched over the
// whole window; the UI is drawn over it at the window's own pixels.
TEST(WindowPlay, AtAHalfRenderScaleTheWorldStillFillsTheWindowUnderTheUi) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const Layout layout;
    TempFolder work, data;
    const fs::path script = work.write("shot.script", "frames 10\nkey press f9\nframes 3\n");
    const fs::path shots = work.path() / "shots";
    const ProgramRun run =
        run_quarnel({"window", "--content", content.string(), "--scene", "WindowTest", "--data-dir",
                     data.path().string(), "--script", script.string(), "--screenshots", shots.string(), "--width",
                     std::to_string(width), "--height", std::to_string(height), "--render-scale", "0.5"});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    const Png shot(shots / "screenshot1.png");
    expect_whole_picture(shot, width, height);
    const Rgb box = shot.at(layout.red_box), grass = shot.at(layout.ground);
    EXPECT_TRUE(box.r > 2 * box.g && box.r > 2 * box.b) << box.r << " " << box.g << " " << box.b;
    EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << grass.r << " " << grass.g << " " << grass.b;
    EXPECT_GE(shot.colours_in(layout.money).size(), 2u);
}

// A click in the window hands the configured https link to the desktop's
// opener, started without a shell: here a stand-in for it on the PATH that
// writes down the arguments it was given.
TEST(WindowPlay, AClickedLinkOpensThroughTheDesktopsOpener) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const std::string link = "https://example.com/store/quarnel?from=window&then=$(touch${IFS}pwned)";
    TempFolder work;
    const fs::path opened = work.path() / "opened";
    const fs::path opener =
        work.write("bin/xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + shell_quoted(opened.string()) + "\n");
    fs::permissions(opener, fs::perms::owner_all);
    const fs::path script =
        work.write("links.script", "input-only\nframes 3\npress Canvas/Rate\nexpect log open link: " + link + "\n");
    const fs::path shots = work.path() / "shots";
    TempFolder data;
    const ProgramRun run =
        run_quarnel({"window", "--content", content.string(), "--scene", "WindowLinks", "--data-dir",
                     data.path().string(), "--script", script.string(), "--screenshots", shots.string(), "--width",
                     std::to_string(width), "--height", std::to_string(height)},
                    {}, {"PATH=" + (work.path() / "bin").string() + ":" + std::getenv("PATH")});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("expectations 1, failures 0"), std::string::npos) << run.out;
    for (int wait = 0; wait < 100 && !fs::exists(opened); ++wait)  // the opener runs beside the game
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(work.read("opened"), link + "\n") << "one argument, the link whole";
    EXPECT_FALSE(fs::exists(shots / "pwned")) << "no shell read the link";
}
