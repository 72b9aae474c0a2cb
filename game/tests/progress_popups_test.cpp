// A rise of the money or the gems pops up as "+N" where the scene put its
// popup, flies into its counter and makes it pulse; a rise on the way adds to
// the popup; spending shows nothing.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game/progress/earned_popups.h"
#include "game/tests/progress_hud.h"

using namespace engine;

namespace {

// Members initialise in the order they are declared, and that order matters: element() creates
// objects in world and parents them to canvas, so both must stand above the four layouts that call
// it.
struct Popups {
    World world{ProgressHud::config()};
    ProgressHud hud{world};
    Save& save = hud.make_save();
    SceneObject& canvas = world.create_object("Canvas");
    RectLayout& money_counter = element("MoneyCounter", {0, 1}, {48, -40}, {190, -10});
    RectLayout& money_popup = element("MoneyPopup", {0.5f, 0.62f}, {-100, -28}, {100, 28});
    Text& money_words = money_popup.object().add_component<Text>();
    RectLayout& gem_counter = element("GemCounter", {0, 1}, {48, -70}, {190, -40});
    RectLayout& gem_popup = element("GemPopup", {0.5f, 0.5f}, {-100, -28}, {100, 28});
    Text& gem_words = gem_popup.object().add_component<Text>();
    EarnedPopups& popups = world.create_object("Popups").add_component<EarnedPopups>();

    // Closes with one frame so that the component has run once on the untouched balance. What a
    // test adds afterwards then counts as a rise.
    Popups() {
        canvas.add_component<Canvas>();
        popups.money_popup = money_popup;
        popups.money_words = money_words;
        popups.money_counter = money_counter;
        popups.gem_popup = gem_popup;
        popups.gem_words = gem_words;
        popups.gem_counter = gem_counter;
        frame();
    }

    RectLayout& element(const char* name, Vec2 anchor, Vec2 min, Vec2 max) {
        SceneObject& o = world.create_object(name);
        o.set_parent(&canvas, false);
        RectLayout& l = o.add_component<RectLayout>();
        // Both anchors are the same point, so the offsets alone give the size: the money counter
        // is 190 - 48 = 142 wide and 30 high, whatever the canvas measures.
        l.anchor_min = l.anchor_max = anchor;
        l.offset_min = min;
        l.offset_max = max;
        return l;
    }

    void frame() { world.step(0.02f); }
    // Adding 0.5 before the cast rounds to the nearest frame. 1.66 s is 83 frames, and a quotient
    // just under 83 would otherwise lose one.
    void run_seconds(float s) { world.run_frames(static_cast<int>(s / 0.02f + 0.5f), 0.02f); }
    static float scale(const RectLayout& l) { return l.transform().local_scale().x; }
};

}  // namespace

TEST(EarnedPopups, ARisePopsUpFliesIntoItsCounterAndTheCounterPulses) {
    Popups p;
    EXPECT_FALSE(p.money_popup.object().active_self()) << "nothing earned yet";
    p.save.money += 500;
    p.frame();
    EXPECT_TRUE(p.money_popup.object().active_self());
    EXPECT_EQ(p.money_words.text, "+500");
    EXPECT_EQ(p.money_popup.anchor_min, (Vec2{0.5f, 0.62f})) << "where the scene put it first";
    EXPECT_FALSE(p.gem_popup.object().active_self());

    p.run_seconds(1.66f);  // all but the last frames of its flight
    EXPECT_TRUE(p.money_popup.object().active_self());
    EXPECT_NEAR(p.money_popup.anchor_min.x, 0, 0.01) << "at the counter's anchor";
    EXPECT_NEAR(p.money_popup.anchor_min.y, 1, 0.01);
    // The counter's offsets run from (48, -40) to (190, -10), so its middle is (119, -25). The
    // tolerance of 1 allows for the little way still to fly.
    const Vec2 centre = (p.money_popup.offset_min + p.money_popup.offset_max) * 0.5f;
    EXPECT_NEAR(centre.x, 119, 1) << "on the counter's middle";
    EXPECT_NEAR(centre.y, -25, 1);
    EXPECT_FLOAT_EQ(Popups::scale(p.money_counter), 1);

    // 15 frames on, 99 since the rise; the 20 frames after these must bring the scale back to
    // exactly 1.
    p.run_seconds(0.3f);  // landed, half-way through the pulse
    EXPECT_FALSE(p.money_popup.object().active_self());
    EXPECT_GT(Popups::scale(p.money_counter), 1.3f);
    p.run_seconds(0.4f);
    EXPECT_FLOAT_EQ(Popups::scale(p.money_counter), 1) << "settled again";
}

TEST(EarnedPopups, ARiseOnTheWayAddsToThePopupALaterOneStartsAnewAndSpendingShowsNothing) {
    Popups p;
    p.save.money += 500;
    p.frame();
    // One second is still inside the flight, so the 300 joins the 500 already showing and the
    // words become +800.
    p.run_seconds(1);
    p.save.money += 300;
    p.frame();
    EXPECT_EQ(p.money_words.text, "+800");
    p.run_seconds(2);
    EXPECT_FALSE(p.money_popup.object().active_self());

    p.save.money -= 5000;
    p.frame();
    EXPECT_FALSE(p.money_popup.object().active_self());
    // The rise is counted from the balance after the spending. Measured from the earlier peak it
    // would read +5,000, and with the landed popup carried over +10,800.
    p.save.money += 10000;
    p.save.gem += 5;
    p.frame();
    EXPECT_EQ(p.money_words.text, "+10,000");
    EXPECT_TRUE(p.gem_popup.object().active_self());
    EXPECT_EQ(p.gem_words.text, "+5");
    EXPECT_EQ(p.gem_popup.anchor_min, (Vec2{0.5f, 0.5f})) << "each where the scene put it";
}
