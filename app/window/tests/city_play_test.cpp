// Plays the bundled game in the real window as a player does, by the script
// scripts/gen_scenarios.py writes: from the menu by the pointer into the
// city, by the keys (and the mouse to turn the view) to the motorbike, which
// is bought, called and ridden to mission 1 and through its route to the
// reward. The F9 screenshot of each step is read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/window/tests/screenshot_png.h"
#include "app/window/tests/window_run.h"

namespace fs = std::filesystem;
using engine::Rect;
using window_test::Png;
using window_test::Rgb;

namespace {

constexpr int width = 640, height = 360;

const fs::path script = fs::path(QUARNEL_TEST_DATA) / "window" / "city_play.script";

// In the order the script takes them.
constexpr const char* steps[] = {"city", "the motorbike called", "riding", "mission started", "mission paid"};

int expectations_in(const fs::path& file) {
    std::ifstream in(file);
    int n = 0;
    for (std::string line; std::getline(in, line);) n += line.rfind("expect ", 0) == 0;
    return n;
}

bool sky_like(Rgb c) { return c.b > 210 && c.b > c.r + 35; }

}  // namespace

TEST(CityPlay, APlayerPlaysFromTheMenuOntoTheMotorbikeAndThroughAMission) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::cout << "screenshots of this run: " << shots.string() << std::endl;
    play_in_window(QUARNEL_CONTENT, "ToMenu", script, shots, width, height, expectations_in(script));

    const Rect upper{0, height * 0.75f, static_cast<float>(width), height * 0.25f};
    const Rect lower_middle{width / 4.0f, 0, width / 2.0f, height / 2.0f};
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        SCOPED_TRACE(steps[k]);
        const Png shot(shots / ("screenshot" + std::to_string(k + 1) + ".png"));
        window_test::expect_whole_picture(shot, width, height);
        // the sky shows over the buildings that line the streets, if only between them
        EXPECT_GT(shot.count_in(upper, sky_like), upper.width * upper.height / 20) << "sky above";
        EXPECT_LT(shot.count_in(lower_middle, sky_like), lower_middle.width * lower_middle.height / 20)
            << "ground below";
    }
    // The mission's yellow start pad lies under the player once it has started: the pad's deep
    // yellow, not the figure's skin.
    auto yellow = [](Rgb c) { return c.r > 80 && c.r > 3 * c.b && c.g > 3 * c.b && c.r > 0.9 * c.g; };
    EXPECT_GT(Png(shots / "screenshot4.png").count_in(lower_middle, yellow), 1000u);
    // Riding took the player elsewhere.
    EXPECT_NE(Png(shots / "screenshot2.png").rgb, Png(shots / "screenshot3.png").rgb);
}

// On the desktop, with no share sheet, the menu's Share puts the game's link
// on the desktop's clipboard (the copy is logged only once the window's
// clipboard took it) and the menu says so.
TEST(CityPlay, ShareInTheWindowCopiesTheLinkToTheDesktopsClipboard) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const fs::path shots = fs::path(WINDOW_SHOTS_DIR) / "share";
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::ofstream(shots / "share.script") << "input-only\n"
                                             "frames 5\n"
                                             "press Canvas/Navbar/MoreBtn\n"
                                             "seconds 0.8\n"
                                             "expect inactive Canvas/CopiedNotice\n"
                                             "press Canvas/Main/MorePage/Share\n"
                                             "frames 3\n"
                                             "expect log \"clipboard: copied\"\n"
                                             "expect active Canvas/CopiedNotice\n";
    const std::string out = play_in_window(QUARNEL_CONTENT, "ToMenu", shots / "share.script", shots, width, height, 3);
    EXPECT_NE(out.find("clipboard: copied \"https://example.com/store/quarnel\""), std::string::npos) << out;
}

// A script's first line may press a button: the window's own first events (it
// being shown, the pointer entering where the desktop's cursor is) no longer
// move the pointer the script placed, so it plays as headless.
TEST(CityPlay, AScriptsFirstPressReachesTheMenuInTheWindowAsHeadless) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const fs::path shots = fs::path(WINDOW_SHOTS_DIR) / "first_press";
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::ofstream(shots / "first_press.script") << "input-only\n"
                                                   "press Canvas/Navbar/MoreBtn\n"
                                                   "seconds 0.8\n"
                                                   "press Canvas/Main/MorePage/Share\n"
                                                   "frames 3\n"
                                                   "expect active Canvas/CopiedNotice\n";
    TempFolder data;
    const ProgramRun headless =
        run_quarnel({"play", "--content", QUARNEL_CONTENT, "--scene", "ToMenu", "--data-dir", data.path().string(),
                     "--script", (shots / "first_press.script").string()});
    EXPECT_EQ(headless.exit_code, 0) << headless.out;
    const std::string out =
        play_in_window(QUARNEL_CONTENT, "ToMenu", shots / "first_press.script", shots, width, height, 1);
    EXPECT_EQ(out.find("FAILED"), std::string::npos) << out;
}
