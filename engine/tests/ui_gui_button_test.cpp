/*
 * Checks the immediate-mode GUI through a component that draws a button and a label in each GUI
 * pass and keeps what the button returned. A test feeds the pointer, steps frames and compares the
 * list of reports, one entry for each frame. Items drawn in a frame stay readable after it, until
 * the next one begins, which lets tests inspect them between steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/gui.h"

using namespace engine;

namespace {

// Draws one button each frame and records what it reported.
struct Menu : Behaviour {
    // Covers x from 100 to 300 and y from 100 to 150.
    Rect area{100, 100, 200, 50};  // GUI coordinates: from the upper-left, y down
    std::vector<bool> reports;
    Ref<GuiSkin> skin;
    void on_gui() override {
        Gui& g = gui(world());
        if (skin) {
            // Must come before the button call, which looks up the skin as it draws. The skin is
            // set in every pass because Gui::latch_input drops it.
            skin->button.font_size = world().service<Screen>().height() / 20;
            g.set_skin(skin.get());
        }
        reports.push_back(g.button(area, "Load"));
        g.label({0, 0, 50, 20}, "title");
    }
};

}  // namespace

struct GuiButtonTest : ::testing::Test {
    World world;
    Menu& menu = world.create_object("Menu").add_component<Menu>();

    GuiButtonTest() { world.service<Screen>().set_resolution(800, 600, false); }

    // A pointer at GUI coordinates (y down), fed in screen coordinates (y up).
    void point_at(float x, float y) { world.input().feed_pointer_position({x, 600 - y}); }
    void button(bool down) { world.input().feed_pointer_button(0, down); }
    void frame() { world.step(0.02f); }
};

TEST_F(GuiButtonTest, ReportsPressedInTheReleaseFrameOnly) {
    point_at(150, 120);
    frame();
    button(true);
    frame();
    frame();
    button(false);
    frame();
    frame();
    // The five frames are hover, press, hold, release and idle; only the fourth reports true.
    EXPECT_EQ(menu.reports, (std::vector<bool>{false, false, false, true, false}));
}

TEST_F(GuiButtonTest, NeedsBothThePressAndTheReleaseInside) {
    struct Case {
        const char* what;
        Vec2 press, release;
        bool pressed;
    };
    // The lower edge is at y = 100 + 50 = 150, and a point exactly on it is already outside.
    const Case cases[] = {
        {"inside, then inside", {150, 120}, {290, 140}, true},
        {"inside, then outside", {150, 120}, {350, 120}, false},
        {"outside, then inside", {50, 120}, {150, 120}, false},
        {"below the lower edge, which is outside", {150, 150}, {150, 150}, false},
    };
    for (const auto& c : cases) {
        // Every case presses and releases in separate frames, so no press is left over for the
        // next one. Only the report of the release frame is compared.
        menu.reports.clear();
        point_at(c.press.x, c.press.y);
        button(true);
        frame();
        point_at(c.release.x, c.release.y);
        button(false);
        frame();
        EXPECT_EQ(menu.reports.back(), c.pressed) << c.what;
    }
}

TEST_F(GuiButtonTest, RecordsWhatWasDrawnWithTheSkinSetThatFrame) {
    auto& skin = world.create_object("Skin").add_component<GuiSkin>();
    menu.skin = &skin;
    frame();
    const GuiItem* load = gui(world).find("Load");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->kind, GuiItem::Kind::button);
    EXPECT_EQ(load->rect, menu.area);
    // The screen is 600 high and Menu asks for a twentieth of it: 600 / 20 = 30.
    EXPECT_EQ(load->style.font_size, 30);
    EXPECT_EQ(load->style.alignment, TextAnchor::middle_center);
    ASSERT_EQ(gui(world).drawn().size(), 2u);
    EXPECT_EQ(gui(world).drawn()[1].text, "title");
}

TEST_F(GuiButtonTest, ScriptClickPressesTheNamedButtonOnce) {
    // No pointer is involved: the queued text is matched when a button with that text is drawn.
    // "Load" is used up in the first frame, while "Missing" finds no button and ends as a warning
    // after the same pass.
    gui(world).click_next("Load");
    gui(world).click_next("Missing");
    frame();
    frame();
    EXPECT_EQ(menu.reports, (std::vector<bool>{true, false}));
    EXPECT_TRUE(world.log().contains("gui: no button \"Missing\" was drawn to click"));
}
