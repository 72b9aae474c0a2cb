// Plays the bundled game in the real window from the menu: the Play button
// and a mission's Start button clicked with the pointer, screenshots taken
// with F9 in the city and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/window/tests/screenshot_png.h"
#include "app/window/tests/window_run.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"

namespace fs = std::filesystem;
using engine::Rect;
using window_test::Png;
using window_test::expect_whole_picture;
using window_test::pointer_click;

namespace {

constexpr int width = 640, height = 360;

// Where the bundled scenes lay out what the test clicks and reads, on a
// screen of the window's size, asked of the engine headless.
struct Layout {
    Rect play, start, money;

    Layout() {
        TempFolder data;
        engine::World world({QUARNEL_CONTENT, data.path(), 1});
        world.service<engine::Screen>().set_resolution(width, height, false);
        auto rect = [&](const char* path) { return world.find_path(path)->get_component<engine::RectLayout>()->screen_rect(); };
        world.scenes().load("ToMenu");
        for (int frame = 0; frame < 60; ++frame) world.step(0.02f);
        play = rect("Canvas/Main/PlayPage/Play");
        world.scenes().load("City");
        world.step(0.02f);
        world.find_path("CityHud/InfoPanel1")->set_active(true);
        start = rect("CityHud/InfoPanel1/Start");
        money = rect("Hud/Money");
    }
};

}  // namespace

TEST(CityPlay, ThePointerPlaysFromTheMenuIntoAMissionAndTheScreenshotsShowTheCity) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const Layout layout;
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::cout << "screenshots of this run: " << shots.string() << std::endl;

    std::ofstream(shots / "city.script") << "frames 60\n"
                                         << pointer_click(layout.play)
                                         << "expect log \"scene loaded: ToHome\"\n"
                                            "walk-to 0 14\n"
                                            "seconds 4\n"
                                            "expect log \"scene loaded: City\"\n"
                                            "frames 5\n"
                                            "key press f9\n"
                                            "frames 3\n"
                                            "move Player 300 20 169\n"
                                            "seconds 2\n"  // the camera catches up with the player
                                            "expect active CityHud/InfoPanel1\n"
                                            "expect inactive Route1\n"
                                         << pointer_click(layout.start)
                                         << "expect active Route1\n"
                                            "expect Progress Save ind_panel true\n"
                                            "key press f9\n"
                                            "frames 3\n"
                                            "expect log screen captured to screenshot2.png\n";
    play_in_window(QUARNEL_CONTENT, "ToMenu", shots / "city.script", shots, width, height, 7);

    const Png city(shots / "screenshot1.png"), mission(shots / "screenshot2.png");
    for (const Png* shot : {&city, &mission}) {
        expect_whole_picture(*shot, width, height);
        // The sky above and the ground below differ; the counter's glyphs
        // stand out from the sky behind them.
        EXPECT_NE(shot->at({width / 2.0f, height - 5.0f}), shot->at({width / 2.0f, 5}));
        EXPECT_GE(shot->colours_in(layout.money).size(), 2u);
    }
    // The mission's yellow start pad lies under the player only in the second picture.
    const Rect lower_middle{width / 4.0f, 0, width / 2.0f, height / 2.0f};
    auto yellow = [](window_test::Rgb c) { return c.r > 80 && c.r > 1.5 * c.b && c.g > 1.5 * c.b && c.r > 0.9 * c.g; };
    // (the first may show a street's yellow markings)
    EXPECT_GT(mission.count_in(lower_middle, yellow), city.count_in(lower_middle, yellow) + 1000u);
}
