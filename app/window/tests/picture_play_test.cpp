// Faults the eye meets first stay away from the window's picture: a marker's
// white ring on the ground shows whole, never striped by the ground it lies
// on, and a thin pole far down the view stands as an unbroken line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/window/tests/window_run.h"
#include "engine/render/camera.h"

namespace fs = std::filesystem;
using engine::Vec3;
using window_test::Png;
using window_test::Rgb;

namespace {

constexpr int width = 640, height = 360;
const fs::path content = fs::path(QUARNEL_TEST_DATA) / "window";

// Where the window's camera puts a world point, in screen pixels.
struct Projection {
    window_test::HeadlessLayout scene{content, "WindowPicture", width, height};
    engine::Vec2 at(Vec3 p) {
        const Vec3 s = engine::Camera::main(scene.world)->world_to_screen_point(p);
        return {s.x, s.y};
    }
};

bool white(Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; }
bool dark(Rgb c) { return c.r + c.g + c.b < 330; }

}  // namespace

TEST(PicturePlay, AMarkersRingShowsWholeAndAFarPoleStandsUnbroken) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the test command runs this under Xvfb";
    const fs::path shots = WINDOW_SHOTS_DIR;
    fs::remove_all(shots);
    fs::create_directories(shots);
    std::ofstream(shots / "picture.script") << "frames 10\nkey press f9\nframes 3\n";
    play_in_window(content, "WindowPicture", shots / "picture.script", shots, width, height, 0);
    const Png picture(shots / "screenshot1.png");
    window_test::expect_whole_picture(picture, width, height);
    if (HasFatalFailure()) return;
    Projection projection;

    // The ring's top, halfway between the pad's body (1.7 across) and its rim (2).
    int striped = 0;
    for (int k = 0; k < 48; ++k) {
        const float a = static_cast<float>(k) / 48 * 2 * engine::pi;
        const engine::Vec2 p = projection.at({1.85f * std::cos(a), 0.04f, 1 + 1.85f * std::sin(a)});
        if (p.y < 0) continue;  // below the picture's edge
        if (!white(picture.at(p))) ++striped;
    }
    EXPECT_EQ(striped, 0) << "points of the ring not white";

    // 160 m away the pole is half a pixel wide: every row where it stands
    // against the sky (above the grass's far edge) shows it.
    const engine::Vec2 foot = projection.at({5, 1.5f, 160}), top = projection.at({5, 16, 160});
    ASSERT_GT(top.y - foot.y, 20) << "tall enough on the screen to judge";
    int gaps = 0;
    for (float y = foot.y + 2; y < top.y - 2; ++y)
        if (picture.count_in({foot.x - 3, y, 7, 1}, dark) == 0) ++gaps;
    EXPECT_EQ(gaps, 0) << "rows where the pole does not show";
}
