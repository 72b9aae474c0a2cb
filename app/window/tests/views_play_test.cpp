// The views a player meets most, in the real window: the menu, the home, the
// gym, and in the city the street, a zebra crossing, the square, the lake and
// the helicopter's view. Each screenshot must show a picture (not one flat
// colour) with the sky above and the ground below, and the renderer's own line
// on what it drew (logged beside each screenshot) must name what the view is
// about: the buildings, the water, the players' figure, the floor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/tests/screenshot_png.h"
#include "app/window/tests/window_run.h"

namespace fs = std::filesystem;
using window_test::Png;
using window_test::Rect;
using window_test::Rgb;

namespace {

constexpr int width = 640, height = 360;

// Light blue: the water's blue is deeper, but where it mirrors the sky it is
// sky-coloured too.
bool sky_like(Rgb c) { return c.b > 210 && c.b > c.r + 35; }
bool ground_like(Rgb c) { return !sky_like(c); }
bool water_like(Rgb c) { return c.b > c.g && c.b > c.r + 40; }

struct View {
    const char* name;
    std::map<std::string, int> at_least;  // "facade", ..., or "models": drawn instances
    bool (*below)(Rgb) = ground_like;     // what most of the lower middle shows
    int stripes = 0;                      // paint stripes some row across the middle crosses: a zebra
};

struct Play {
    const char* scene;
    std::string script;  // takes one F9 screenshot a view, in order
    std::vector<View> views;
};

const std::string shot = "key press f9\nframes 3\n";

const Play plays[] = {
    {"ToMenu", "frames 30\n" + shot, {{"menu", {{"facade", 2}, {"road", 1}, {"models", 3}}}}},
    {"ToHome", "frames 30\n" + shot, {{"home", {{"wood", 2}, {"models", 2}}}}},
    {"ToGym", "frames 30\n" + shot, {{"gym", {{"wood", 1}, {"metal", 2}, {"models", 3}}}}},
    {"City",
     // the player faces south on arriving: along a sidewalk to the city's edge, over the square, swimming in
     // the middle of the lake, whose water fills the view's lower middle whichever way the camera faces; then
     // bought and boarded at the heliport
     "frames 20\nmove Player 549 20 140\nframes 40\n" + shot + "move Player 358 20 154\nframes 40\n" + shot +
         "move Player 404 20 185\nframes 40\n" + shot + "move Player 700 20 150\nframes 60\n" + shot +
         "set Progress Save money 120000\nmove Player 565 20 262\nframes 3\npress CityHud/BuyHelicopter\nframes 2\n"
         "move Player 583 20 275\nframes 3\npress CityHud/GetInHeli\nframes 60\n" +
         shot,
     {{"street", {{"grass", 1}, {"models", 3}}},
      {"crossing", {{"crossing", 1}, {"road", 1}}, ground_like, 8},
      {"square", {{"facade", 1}, {"roof", 1}, {"models", 3}}},
      {"lake", {{"water", 1}, {"grass", 1}, {"models", 1}}, water_like},
      {"helicopter", {{"glass", 1}, {"models", 2}}}}},
};

bool painted_white(Rgb c) { return c.r > 170 && c.g > 170 && c.b > 160; }

// The most stripes of white paint that one row across the middle of the
// picture's lower half passes: a solid slab of paint is one.
int most_stripes(const Png& p) {
    int most = 0;
    for (float y = height * 0.25f; y < height * 0.6f; ++y) {
        int stripes = 0;
        bool on = false;
        for (float x = width * 0.1f; x < width * 0.9f; ++x) {
            const bool paint = painted_white(p.at({x, y}));
            stripes += paint && !on;
            on = paint;
        }
        most = std::max(most, stripes);
    }
    return most;
}

// The renderer's lines, one a screenshot: "drew 44 of 61 renderers (40
// models), 106 instances in 11 batches: plain 94, facade 1".
std::vector<std::map<std::string, int>> drawn_lines(const std::string& transcript) {
    std::vector<std::map<std::string, int>> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        const auto at = line.find("] drew ");
        if (at == std::string::npos) continue;
        std::map<std::string, int> counts;
        const auto models = line.find(" models)");
        counts["models"] = std::stoi(line.substr(line.rfind('(', models) + 1));
        std::istringstream materials(line.substr(line.find(':', at) + 1));  // none where nothing was drawn
        for (std::string name, number; materials >> name >> number;) counts[name] = std::stoi(number);
        out.push_back(counts);
    }
    return out;
}

// The UI painter's lines, one a screenshot: "ui: 13 texts, 3 icons, 9
// buttons; no faults", or the faults a player would see.
std::vector<std::string> ui_lines(const std::string& transcript) {
    std::vector<std::string> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);)
        if (const auto at = line.find("] ui: "); at != std::string::npos) out.push_back(line.substr(at + 2));
    return out;
}

}  // namespace

// The menu, the city's HUD and its pause screen on a phone held sideways
// (844 x 390), at 18:9, 4:3 and on desktops: no text over text, no button
// without a label or icon, nothing off the screen or too long for its box,
// and the city drawn behind.
TEST(ViewsPlay, TheUiReadsAtEverySize) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const fs::path shots = std::string(WINDOW_SHOTS_DIR) + "-sizes";  // beside the named views, which clear theirs
    fs::remove_all(shots);
    const std::pair<const char*, std::string> plays[] = {
        {"ToMenu", "frames 30\n" + shot},
        {"City", "frames 20\n" + shot + "press CityHud/PlayPanels/PauseButton\nframes 3\n" + shot}};
    const std::pair<int, int> sizes[] = {{844, 390}, {1440, 720}, {1024, 768}, {1280, 720}, {1920, 1080}};
    for (const auto& [w, h] : sizes)
        for (const auto& [scene, script] : plays) {
            SCOPED_TRACE(std::string(scene) + " at " + std::to_string(w) + " x " + std::to_string(h));
            const fs::path folder = shots / (std::string(scene) + "-" + std::to_string(w) + "x" + std::to_string(h));
            fs::create_directories(folder);
            std::ofstream(folder / "ui.script") << script;
            const std::string transcript =
                play_in_window(QUARNEL_CONTENT, scene, folder / "ui.script", folder, w, h, 0);
            const auto lines = ui_lines(transcript);
            std::size_t shots_taken = 0;
            for (auto at = script.find(shot); at != std::string::npos; at = script.find(shot, at + 1)) ++shots_taken;
            EXPECT_EQ(lines.size(), shots_taken) << transcript;
            for (const std::string& line : lines) EXPECT_NE(line.find("; no faults"), std::string::npos) << line;
            // The world shows behind every screen, the pause screen's too, whose camera takes the main one's place.
            const auto drawn = drawn_lines(transcript);
            EXPECT_EQ(drawn.size(), shots_taken) << transcript;
            for (const auto& counts : drawn) EXPECT_TRUE(counts.contains("facade")) << "no buildings behind the UI";
        }
}

TEST(ViewsPlay, EveryNamedViewShowsSkyGroundAndWhatItIsAbout) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    std::cout << "screenshots of this run: " << shots.string() << std::endl;
    for (const Play& play : plays) {
        SCOPED_TRACE(play.scene);
        const fs::path folder = shots / play.scene;
        fs::create_directories(folder);
        std::ofstream(folder / "views.script") << play.script;
        const std::string transcript =
            play_in_window(QUARNEL_CONTENT, play.scene, folder / "views.script", folder, width, height, 0);
        const auto drawn = drawn_lines(transcript);
        ASSERT_EQ(drawn.size(), play.views.size()) << transcript;
        for (const std::string& line : ui_lines(transcript))
            EXPECT_NE(line.find("; no faults"), std::string::npos) << line;
        for (std::size_t v = 0; v < play.views.size(); ++v) {
            const View& view = play.views[v];
            SCOPED_TRACE(view.name);
            const fs::path file = folder / ("screenshot" + std::to_string(v + 1) + ".png");
            const fs::path named = folder / (std::string(view.name) + ".png");
            fs::rename(file, named);
            const Png picture(named);
            window_test::expect_whole_picture(picture, width, height);
            // Some row of the upper half is largely sky (around what stands
            // against it, under a menu's header); the lower middle shows the
            // ground (or the water).
            bool sky_above = false;
            for (float y = height - 1.0f; y >= height / 2.0f && !sky_above; --y)
                sky_above = picture.count_in({width * 0.1f, y, width * 0.8f, 1}, sky_like) > width * 0.8f * 0.3f;
            EXPECT_TRUE(sky_above);
            const Rect lower{width * 0.25f, height * 0.05f, width * 0.5f, height * 0.2f};
            EXPECT_GT(picture.count_in(lower, view.below), static_cast<std::size_t>(lower.width * lower.height * 0.9f))
                << "no ground below";
            if (view.stripes) {
                EXPECT_GE(most_stripes(picture), view.stripes) << "no zebra";
            }
            for (const auto& [what, least] : view.at_least) {
                const auto found = drawn[v].find(what);
                EXPECT_GE(found == drawn[v].end() ? 0 : found->second, least) << what;
            }
        }
    }
}
