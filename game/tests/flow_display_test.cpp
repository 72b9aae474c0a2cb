/*
 * Checks how the flow components answer to the device and the keyboard: which layout panel, far
 * plane, frame readout, window size and screenshot name they come up with. Each test builds its
 * own world, sets what the component reads through a service such as Screen, Device or
 * FrameTimings, then calls the component, sends a key or runs frames. Components with fields to
 * fill in are added to an inactive object that is switched on last, so they wake with those fields
 * set. The screenshot tests also move the process into a scratch folder, because the pictures land
 * in the working folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "engine/core/settings_store.h"
#include "engine/platform/device.h"
#include "engine/platform/frame_timings.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/tests/temp_folder.h"
#include "engine/ui/gui.h"
#include "game/flow/aspect_ratio.h"
#include "game/flow/cam_far.h"
#include "game/flow/fps_display.h"
#include "game/flow/full_screen_option.h"
#include "game/flow/take_screenshot.h"
#include "game/tests/flow_fixture.h"

namespace {

engine::Screen& screen(engine::World& world) { return world.service<engine::Screen>(); }

// Holds the key down for one frame and leaves it up for the next. The frame with the key up
// matters when a test presses twice: without it the second press would find the key still down.
void press(engine::World& world, const char* key) {
    world.input().feed_key(key, true);
    world.step(test_frame);
    world.input().feed_key(key, false);
    world.step(test_frame);
}

struct Layout {
    Aspect_ratio* ratio;
    engine::SceneObject *wide, *standard, *narrow;
};

// The holder stays inactive until its three panels are assigned and hidden, so a panel found
// active later was shown by the component.
Layout add_layout(engine::World& world, const char* name) {
    engine::SceneObject& holder = world.create_object(name);
    holder.set_active(false);
    Layout l{&holder.add_component<Aspect_ratio>(), &world.create_object("P18x9"), &world.create_object("P16x9"),
             &world.create_object("P4x3")};
    l.ratio->panel_18_9 = l.wide;
    l.ratio->panel_16_9 = l.standard;
    l.ratio->panel_4_3 = l.narrow;
    for (auto* panel : {l.wide, l.standard, l.narrow}) panel->set_active(false);
    holder.set_active(true);
    return l;
}

// Each AspectRatio test calls this before add_layout, so a camera tagged MainCamera is already
// there when the component wakes.
void add_main_camera(engine::World& world) {
    engine::SceneObject& camera = world.create_object("Camera");
    camera.set_tag("MainCamera");
    camera.add_component<engine::Camera>();
}

}  // namespace

TEST(AspectRatio, PanelFollowsTheScreenShape) {
    // The widths sit on both sides of each switch, and a shape exactly on it counts as the wider
    // one. 2160 / 1080 is 2.0 and gives 18:9, 2159 / 1080 is just under and gives 16:9; 1280 / 800
    // is 1.6 and still 16:9, 1279 / 800 is just under and falls to 4:3.
    const struct {
        int width, height;
        const char* shape;
    } cases[] = {
        {2160, 1080, "18:9"}, {2400, 1080, "18:9"}, {2159, 1080, "16:9"}, {1920, 1080, "16:9"},
        {1280, 800, "16:9"},  {1279, 800, "4:3"},   {1024, 768, "4:3"},
    };
    for (const auto& c : cases) {
        engine::World world;
        add_main_camera(world);
        Layout l = add_layout(world, "Layout");
        screen(world).set_resolution(c.width, c.height, true);
        l.ratio->On_panel();
        const std::string shape = c.shape;
        EXPECT_TRUE(world.log().contains(c.shape)) << c.width << "x" << c.height;
        EXPECT_EQ(l.wide->active_self(), shape == "18:9") << c.width << "x" << c.height;
        EXPECT_EQ(l.standard->active_self(), shape == "16:9") << c.width << "x" << c.height;
        EXPECT_EQ(l.narrow->active_self(), shape == "4:3") << c.width << "x" << c.height;
    }
}

TEST(AspectRatio, OnlyEverShowsPanels) {
    engine::World world;
    add_main_camera(world);
    Layout l = add_layout(world, "Layout");
    screen(world).set_resolution(1920, 1080, true);
    l.ratio->On_panel();
    screen(world).set_resolution(1024, 768, true);
    // The second call adds the 4:3 panel and leaves the 16:9 one from the first call active:
    // On_panel does not hide what an earlier shape brought up.
    l.ratio->On_panel();
    EXPECT_TRUE(l.standard->active_self());
    EXPECT_TRUE(l.narrow->active_self());
}

TEST(AspectRatio, LaterCopyRemovesItselfAndTheFirstKeepsItsPanels) {
    engine::World world(test_content());
    add_main_camera(world);
    Layout first = add_layout(world, "Layout");
    world.step(test_frame);
    Layout copy = add_layout(world, "LayoutCopy");
    // After this step copy.ratio points at a removed component and must not be used. The panels
    // are objects of their own, so copy.wide can still be read below.
    world.step(test_frame);
    EXPECT_EQ(world.find("LayoutCopy"), nullptr);
    EXPECT_EQ(Aspect_ratio::ratio.try_get(), first.ratio);

    screen(world).set_resolution(2160, 1080, true);
    Aspect_ratio::ratio->On_panel();
    EXPECT_TRUE(first.wide->active_self());
    EXPECT_FALSE(copy.wide->active_self());

    open_scene(world, "Next");  // it is kept across scene loads
    // Comparing addresses shows that the same object came through the load, not a new one of the
    // same name.
    EXPECT_EQ(world.find("Layout"), &first.ratio->object());
}

TEST(CamFar, FarPlaneFollowsTheMemoryClass) {
    // Each limit belongs to the smaller class: 1200 MB still gets ram1's distance and 1201 MB gets
    // ram2's, and likewise at 2500 and 3500. A device that reports 0 MB falls in the smallest
    // class.
    const struct {
        int memory_mb;
        float far;
    } cases[] = {{0, 100}, {1200, 100}, {1201, 200}, {2500, 200}, {2501, 300}, {3500, 300}, {3501, 400}, {8000, 400}};
    for (const auto& c : cases) {
        engine::World world;
        world.service<engine::Device>().set_memory_mb(c.memory_mb);
        engine::SceneObject& o = world.create_object("Camera");
        o.set_active(false);
        auto& camera = o.add_component<engine::Camera>();
        auto& far = o.add_component<CamFar>();
        far.ram1 = 100;
        far.ram2 = 200;
        far.ram3 = 300;
        far.ram4 = 400;
        // No frame is stepped after this, so the far plane has to be set by the activation itself.
        o.set_active(true);
        EXPECT_EQ(camera.far_clip, c.far) << c.memory_mb << " MB";
    }
}

TEST(FPSdisplay, SteadyFramesSettleTheReadout) {
    engine::World world;
    screen(world).set_resolution(1280, 720, false);
    auto& fps = world.create_object("Fps").add_component<FPSdisplay>();
    // The readout is smoothed, keeping 0.9 of its old value each frame, so it needs a run of
    // frames to settle; after 300 the share left of where it started is about 2e-14.
    world.run_frames(300, 0.02f);
    EXPECT_EQ(fps.readout(), "20.0 ms (50 fps)");

    // Light text on a dark backing at the foot of the screen, readable over any scene.
    const auto& drawn = engine::gui(world).drawn();
    ASSERT_EQ(drawn.size(), 2u);
    // The backing has to be drawn first, or it would cover the text.
    const engine::GuiItem& backing = drawn[0];
    const engine::GuiItem& label = drawn[1];
    EXPECT_EQ(backing.kind, engine::GuiItem::Kind::box);
    // Centred across 1280: 283 + 714 / 2 is 640. The lower edge is at 666.45 + 43.05 = 709.5,
    // which leaves 10.5 below it, half the font size.
    EXPECT_NEAR(backing.rect.x, 283, 1e-3f);
    EXPECT_NEAR(backing.rect.y, 666.45f, 1e-3f);
    EXPECT_NEAR(backing.rect.width, 714, 1e-3f);
    EXPECT_NEAR(backing.rect.height, 43.05f, 1e-3f);
    EXPECT_GE(backing.style.text_color.a, 0.7f);
    EXPECT_LT(backing.style.text_color.r + backing.style.text_color.g + backing.style.text_color.b, 0.3f);
    EXPECT_EQ(label.text, "20.0 ms (50 fps)");
    EXPECT_EQ(label.rect, backing.rect);
    EXPECT_EQ(label.style.font_size, 21);
    EXPECT_EQ(label.style.alignment, engine::TextAnchor::middle_center);
    EXPECT_GT(label.style.text_color.r + label.style.text_color.g + label.style.text_color.b, 2.5f);
}

// Where a front-end measures its pictures, the readout is theirs: the median
// and the worst of the last second's frames, the game step, the draw calls
// and the triangles.
TEST(FPSdisplay, ShowsWhatTheFrontEndMeasured) {
    engine::World world;
    screen(world).set_resolution(1280, 720, false);
    world.create_object("Fps").add_component<FPSdisplay>();
    auto& timings = world.service<engine::FrameTimings>();
    for (int i = 0; i < 100; ++i) timings.frame_shown(0.95);  // older than the last second
    // These six add up to 0.122 s, and one more frame of 0.95 would pass a second, so the older
    // ones drop out; otherwise the worst would read 950 ms. Sorted they are 15, 16, 16, 17, 18 and
    // 40 ms: with an even count the median is the upper of the middle two, 17, and 1000 / 17
    // rounds to 59 fps.
    for (double frame : {0.016, 0.017, 0.015, 0.040, 0.016, 0.018}) timings.frame_shown(frame);
    // The 150 slow steps come first and must not weigh on the readout, which shows the 1.2 ms of
    // the last 50.
    for (int i = 0; i < 200; ++i) timings.step_ran(i < 150 ? 0.1 : 0.0012);
    timings.picture_drew(143, 52100);
    world.step(0.02f);
    const auto& drawn = engine::gui(world).drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1].text,
              "frame 17.0 ms median, 40.0 ms worst (59 fps)\n"
              "game step 1.20 ms, 143 draw calls, 52.1k triangles");
}

TEST(FPSdisplay, StoppedClockDecaysTheFrameTime) {
    engine::World world;
    auto& fps = world.create_object("Fps").add_component<FPSdisplay>();
    world.run_frames(300, 0.02f);
    // Frames still run at time scale 0 but last 0 s on the game clock, so each one only shrinks
    // the smoothed time by a tenth and the fps figure climbs.
    world.time().set_time_scale(0);
    world.run_frames(10, 0.02f);
    const std::string after_ten = fps.readout();
    world.run_frames(10, 0.02f);
    EXPECT_EQ(after_ten, "7.0 ms (143 fps)");      // 20 ms x 0.9^10
    EXPECT_EQ(fps.readout(), "2.4 ms (411 fps)");  // 20 ms x 0.9^20
}

TEST(FullScreenOption, F5TogglesWindowAndFullScreen) {
    engine::World world;
    screen(world).set_display_resolution({2560, 1440});
    // A starting size unlike 1280x720 shows that the second press goes to that fixed window size,
    // not back to the size before full screen.
    screen(world).set_resolution(800, 600, false);
    world.create_object("Toggle").add_component<FullScreenOption>();
    press(world, "f5");
    EXPECT_TRUE(screen(world).full_screen());
    EXPECT_EQ(screen(world).width(), 2560);
    EXPECT_EQ(screen(world).height(), 1440);
    press(world, "f5");
    EXPECT_FALSE(screen(world).full_screen());
    EXPECT_EQ(screen(world).width(), 1280);
    EXPECT_EQ(screen(world).height(), 720);
}

namespace {

// Runs the test inside a fresh working folder.
struct InScratchFolder : ::testing::Test {
    // The order of these members matters: the old folder is noted before anything changes, and
    // folder refers into scratch, which must exist first.
    std::filesystem::path previous = std::filesystem::current_path();
    TempFolder scratch;
    const std::filesystem::path& folder = scratch.path();

    InScratchFolder() { std::filesystem::current_path(folder); }
    // Runs before the members are destroyed, so the process has left the scratch folder by the
    // time scratch goes.
    ~InScratchFolder() override { std::filesystem::current_path(previous); }
    // A missing file reads as empty text; substr(1, 3) on that throws, which fails the test as
    // well.
    static std::string read(const char* name) {
        std::ifstream in(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

}  // namespace

TEST_F(InScratchFolder, ScreenshotsNumberPastExistingFiles) {
    std::ofstream("screenshot1.png") << "first";
    std::ofstream("screenshot2.png") << "second";
    engine::World world;
    world.create_object("Shots").add_component<TakeScreenshot>();
    press(world, "f9");
    EXPECT_TRUE(std::filesystem::exists("screenshot3.png"));
    // A PNG file opens with one non-text byte followed by these three letters.
    EXPECT_EQ(read("screenshot3.png").substr(1, 3), "PNG");
    press(world, "f9");
    EXPECT_TRUE(std::filesystem::exists("screenshot4.png"));
    EXPECT_EQ(read("screenshot1.png"), "first");
    EXPECT_EQ(read("screenshot2.png"), "second");
    // Two files from the start and two pictures; any other file left in the folder would fail
    // this.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 4);
}

// A link in the folder (dangling or not) takes its number like a file: the
// picture goes to the next free name, never through the link out of the folder.
TEST_F(InScratchFolder, ScreenshotsNeverFollowALinkOutOfTheirFolder) {
    std::filesystem::create_directory(folder / "outside");
    // The target is never created, so this link dangles. std::filesystem::exists follows links and
    // answers false for it, so a search for a free name that relied on that alone would pick
    // screenshot1.png and write through it.
    std::filesystem::create_symlink(folder / "outside" / "planted.png", "screenshot1.png");
    std::ofstream(folder / "outside" / "kept.png") << "kept";
    std::filesystem::create_symlink(folder / "outside" / "kept.png", "screenshot2.png");
    engine::World world;
    world.create_object("Shots").add_component<TakeScreenshot>();
    press(world, "f9");
    EXPECT_EQ(read("screenshot3.png").substr(1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(folder / "outside" / "planted.png"));
    EXPECT_EQ(read("outside/kept.png"), "kept");
}
