// The simulated ads as a player meets them in the window: a reward video
// that counts down with a skip button, paying only when watched to its end,
// and an interstitial closed by its button once it offers one. The clicks
// are the player's, at the button the screen shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/render/ad_overlay.h"
#include "app/window/tests/window_run.h"

namespace fs = std::filesystem;

namespace ads_play_test {

constexpr int width = 960, height = 540;

std::string click_on_ad_button() {
    const engine::Rect b = quarnel::render::AdOverlay::button_rect(width, height);
    const std::string at =
        std::to_string(static_cast<int>(b.center().x)) + " " + std::to_string(static_cast<int>(b.center().y));
    return "pointer move " + at + "\nframes 2\npointer down " + at + "\nframes 2\npointer up " + at + "\nframes 5\n";
}

}  // namespace ads_play_test

TEST(AdsPlay, TheOutcomeIsWhatThePlayerDoesAndOnlyAVideoWatchedToItsEndPays) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    using ads_play_test::click_on_ad_button;
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    fs::create_directories(shots);
    const std::string video = "press CityHud/PlayPanels/RewardVideo\n";
    const std::string money = "expect Progress Save money ";
    // The menu's ad controller comes along into the city, where its buttons are.
    const std::string script =
        "frames 5\nload City\nframes 20\n" +
        // Skipped once the button shows: no reward, and the game goes on.
        video + "seconds 3\n" + click_on_ad_button() +
        "expect log \"ads: reward video (unit reward-quarnel) on screen\"\n" + "key press f9\nframes 3\nseconds 3\n" +
        click_on_ad_button() + money + "0\n" +
        "expect log \"reward video shown (unit reward-quarnel): skipped, no reward\"\n" +
        // Watched to its end: paid once.
        video + "seconds 16\nframes 5\n" + money + "10000\n" +
        "expect log \"reward video shown (unit reward-quarnel): watched, reward granted\"\n" +
        // An interstitial stays until closed.
        "press CityHud/PlayPanels/Interstitial\nseconds 7\nexpect no-log \"interstitial shown\"\n" +
        click_on_ad_button() + "expect log \"interstitial shown (unit inter-quarnel): watched\"\n" + money + "10000\n";
    std::ofstream(shots / "ads.script") << script;
    TempFolder data;
    const ProgramRun run = run_quarnel(
        {"window", "--content", QUARNEL_CONTENT, "--scene", "ToMenu", "--data-dir", data.path().string(), "--script",
         (shots / "ads.script").string(), "--screenshots", shots.string(), "--width",
         std::to_string(ads_play_test::width), "--height", std::to_string(ads_play_test::height), "--player-ads"});
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("expectations 8, failures 0"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("ui: "), std::string::npos);
    const window_test::Png shot(shots / "screenshot1.png");
    window_test::expect_whole_picture(shot, ads_play_test::width, ads_play_test::height);
}
