// Plays the test scene in the real window on the display the test runs under:
// clicks the reward button with the pointer, takes screenshots with F9 and
// reads them back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <zlib.h>

#include "app/tests/run_quarnel.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_layout.h"

namespace fs = std::filesystem;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int width = 640, height = 360;
const fs::path content = fs::path(QUARNEL_TEST_DATA) / "window";

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
    friend auto operator<=>(Rgb, Rgb) = default;
};

// Reads back the PNGs the engine writes: 8-bit RGB, rows unfiltered.
struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    explicit Png(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto u32 = [&](std::size_t at) {
            return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 | b[at + 3];
        };
        std::vector<std::uint8_t> packed;
        for (std::size_t at = 8; at + 12 <= b.size();) {
            const std::uint32_t length = u32(at);
            const std::string type(b.begin() + at + 4, b.begin() + at + 8);
            if (type == "IHDR") width = static_cast<int>(u32(at + 8)), height = static_cast<int>(u32(at + 12));
            if (type == "IDAT") packed.insert(packed.end(), b.begin() + at + 8, b.begin() + at + 8 + length);
            at += 12 + length;
        }
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(width * 3 + 1) * height);
        uLongf size = raw.size();
        if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) {
            width = height = 0;
            return;
        }
        for (int y = 0; y < height; ++y)
            rgb.insert(rgb.end(), raw.begin() + y * (width * 3 + 1) + 1, raw.begin() + (y + 1) * (width * 3 + 1));
    }

    // Screen pixels count from the lower left, the picture's rows from the top.
    Rgb at(Vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    std::set<Rgb> colours_in(Rect r) const {
        std::set<Rgb> out;
        for (float y = r.y; y < r.y + r.height; ++y)
            for (float x = r.x; x < r.x + r.width; ++x) out.insert(at({x, y}));
        return out;
    }
};

// Where the scene lays things out on a screen of the window's size, asked of
// the engine headless.
struct Layout {
    Rect money, button;
    Vec2 red_box, ground;

    Layout() {
        engine::World world({content, {}, 1});
        world.service<engine::Screen>().set_resolution(width, height, false);
        world.scenes().load("WindowTest");
        world.step(0.02f);
        auto rect = [&](const char* path) { return world.find_path(path)->get_component<engine::RectLayout>()->screen_rect(); };
        money = rect("Canvas/MoneyPanel/Money");
        button = rect("Canvas/RewardButton");
        const engine::Camera& camera = *engine::Camera::main(world);
        auto screen = [&](engine::Vec3 p) { engine::Vec3 s = camera.world_to_screen_point(p); return Vec2{s.x, s.y}; };
        red_box = screen({-3, 1, 0});
        ground = screen({-8, 0, -2});
    }
};

std::string point(Vec2 p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

}  // namespace

TEST(WindowPlay, TheClickedButtonPaysAndTheScreenshotsShowTheWorldAndTheCounter) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const Layout layout;
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::cout << "screenshots of this run: " << shots.string() << std::endl;

    const std::string on_button = point(layout.button.center());
    std::ofstream(shots / "click.script") << "frames 10\n"
                                             "expect Progress Save money 0\n"
                                             "key press f9\n"
                                             "frames 3\n"
                                             "pointer move " << on_button << "\n"
                                             "frames 2\n"
                                             "pointer down " << on_button << "\n"
                                             "frames 2\n"
                                             "pointer up " << on_button << "\n"
                                             "frames 3\n"
                                             "expect Progress Save money 10000\n"
                                             "key press f9\n"
                                             "frames 3\n"
                                             "expect log screen captured to screenshot2.png\n";
    TempFolder data;
    const ProgramRun run = run_quarnel({"window", "--content", content.string(), "--scene", "WindowTest",
                                        "--data-dir", data.path().string(), "--script", (shots / "click.script").string(),
                                        "--screenshots", shots.string(), "--width", std::to_string(width),
                                        "--height", std::to_string(height)});
    ASSERT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("expectations 3, failures 0"), std::string::npos) << run.out;

    const Png before(shots / "screenshot1.png"), after(shots / "screenshot2.png");
    for (const Png* shot : {&before, &after}) {
        ASSERT_EQ(shot->width, width);
        ASSERT_EQ(shot->height, height);
        EXPECT_GT(shot->colours_in({0, 0, width, height}).size(), 20u) << "nearly one flat colour";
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
