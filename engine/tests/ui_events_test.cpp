/*
 * Feeds mouse and touch input into a world with a canvas and checks which objects the hit test
 * finds and which pointer events they get, in what order. Input is only queued by the helpers; a
 * frame must be stepped before it turns into events. Watchers on several objects write into one
 * shared list, so the order between objects is checked too. Buttons and sliders are then tried
 * through the same input path, and a second fixture adds fingers that press independently of each
 * other.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/tests/ui_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_events.h"

using namespace engine;
using engine::testing::UiWorld;

namespace {

// Writes each event as "Name.event" into a list owned by the fixture. The list pointer must be set
// before the first event, as note() follows it unchecked; watch() below does so.
struct Watcher : Behaviour, PointerHandler {
    std::vector<std::string>* seen = nullptr;
    void note(const char* what) { seen->push_back(object().name() + "." + what); }
    void on_pointer_enter(const PointerEvent&) override { note("enter"); }
    void on_pointer_exit(const PointerEvent&) override { note("exit"); }
    void on_pointer_down(const PointerEvent&) override { note("down"); }
    void on_pointer_drag(const PointerEvent&) override { note("drag"); }
    void on_pointer_up(const PointerEvent&) override { note("up"); }
    void on_pointer_click(const PointerEvent&) override { note("click"); }
};

}  // namespace

struct UiEventsTest : UiWorld {
    std::vector<std::string> seen;
    Watcher& watch(SceneObject& o) {
        auto& w = o.add_component<Watcher>();
        w.seen = &seen;
        return w;
    }
    // Asks for the topmost target at a screen point without stepping a frame; null when nothing is
    // there.
    SceneObject* hit(Vec2 p) { return world.service<UiEvents>().raycast(p); }
};

TEST_F(UiEventsTest, TopmostTargetWinsBySiblingOrder) {
    SceneObject& back = square("Back", canvas_object, 0, 0, 100);
    SceneObject& front = square("Front", canvas_object, 50, 50, 100);
    SceneObject& inside = square("Inside", back, 10, 10, 20);  // a child is drawn over its parent

    // Back covers 0 to 100 and Front 50 to 150 on both axes, so 75 lies in both and the later
    // sibling wins. At 40 there is only Back, as its child ends at 30.
    EXPECT_EQ(hit({75, 75}), &front);
    EXPECT_EQ(hit({40, 40}), &back);
    EXPECT_EQ(hit({15, 15}), &inside);
    EXPECT_EQ(hit({300, 300}), nullptr);

    front.set_as_first_sibling();
    EXPECT_EQ(hit({75, 75}), &back);
    // An image that is no target lets the pointer through to what lies beneath, so Front is found
    // although Back is drawn over it.
    back.get_component<Image>()->raycast_target = false;
    EXPECT_EQ(hit({75, 75}), &front);
    front.set_active(false);
    EXPECT_EQ(hit({75, 75}), nullptr);
}

TEST_F(UiEventsTest, HigherCanvasSortOrderIsOnTopWhileEnabled) {
    SceneObject& overlay_object = world.create_object("Overlay");
    overlay_object.add_component<Canvas>().sort_order = 1;
    SceneObject& over = square("Over", overlay_object, 0, 0, 100);
    // Made last so that creation order alone would put it on top; only the canvas's sort order can
    // make Over win.
    SceneObject& under = square("Under", canvas_object, 0, 0, 100);  // later in the scene, lower canvas
    EXPECT_EQ(hit({50, 50}), &over);
    overlay_object.get_component<Canvas>()->set_enabled(false);
    EXPECT_EQ(hit({50, 50}), &under);
}

TEST_F(UiEventsTest, EnterAndExitComeOnceEachAlongTheHoveredChain) {
    SceneObject& panel = square("Panel", canvas_object, 0, 0, 200);
    SceneObject& item = square("Item", panel, 0, 0, 50);
    watch(panel);
    watch(item);

    point_at({20, 20});
    frame();
    // The second frame with an unmoved pointer must add no events: enter comes once, the parent's
    // before the child's.
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"Panel.enter", "Item.enter"}));

    seen.clear();
    point_at({150, 150});  // off the item, still over the panel
    frame();
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"Item.exit"}));

    seen.clear();
    point_at({500, 500});
    frame();
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"Panel.exit"}));
}

// The pointer stands still; the UI changes under it, each way the hit test
// can hear of: a field written directly, a moved Transform, a flag, the
// hierarchy, the screen.
TEST_F(UiEventsTest, AStillPointerFollowsTheUiChangingUnderIt) {
    SceneObject& item = square("Item", canvas_object, 0, 0, 50);
    watch(item);
    auto& layout = *item.get_component<RectLayout>();
    auto& image = *item.get_component<Image>();
    point_at({20, 20});
    // Brings the pointer onto the item; its enter event is cleared at the start of the loop.
    frame();
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* event;
    };
    // The cases build on one another and must stay in this order. Deactivating the hovered item
    // sends it no exit, yet the hover is forgotten, as activating it again gives a new enter.
    const Case cases[] = {
        {"offsets moved away",
         [&] {
             layout.offset_min = {100, 100};
             layout.offset_max = {150, 150};
         },
         "Item.exit"},
        {"Transform moved back",
         [&] {
             // The local position is that of the item's middle, measured from the canvas's middle
             // at (400, 300). A middle at (25, 25) on the screen puts the item back over 0 to 50,
             // under the pointer.
             item.transform().set_local_position({25 - 400, 25 - 300, 0});
         },
         "Item.enter"},
        {"no longer a target", [&] { image.raycast_target = false; }, "Item.exit"},
        {"a target again", [&] { image.raycast_target = true; }, "Item.enter"},
        {"deactivated", [&] { item.set_active(false); }, ""},
        {"activated", [&] { item.set_active(true); }, "Item.enter"},
        {"anchored to the far corner, in the same place",
         [&] {
             // Measured from the upper-right corner at (800, 600), the offsets give 0 to 50 again,
             // so nothing happens. At 1000 x 700 the same offsets give 200 to 250 across and 100
             // to 150 up, away from the pointer at (20, 20).
             layout.anchor_min = layout.anchor_max = {1, 1};
             layout.offset_min = {-800, -600};
             layout.offset_max = {-750, -550};
         },
         ""},
        {"a larger screen takes the corner away", [&] { world.service<Screen>().set_resolution(1000, 700, false); },
         "Item.exit"},
    };
    for (const Case& c : cases) {
        seen.clear();
        c.change();
        frame();
        frame();
        // An empty event name stands for an empty list, not for a list holding an empty string.
        EXPECT_EQ(seen, *c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{}) << c.what;
    }
}

TEST_F(UiEventsTest, ClickNeedsTheReleaseOverThePressedObject) {
    SceneObject& a = square("A", canvas_object, 0, 0, 100);
    SceneObject& b = square("B", canvas_object, 200, 0, 100);
    watch(a);
    watch(b);
    point_at({50, 50});
    frame();
    // Drops the enter event from bringing the pointer over A, so that the list below starts with
    // the press.
    seen.clear();

    press(true);
    frame();
    point_at({60, 50});
    frame();
    press(false);
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"A.down", "A.drag", "A.up", "A.click"}));

    seen.clear();
    press(true);
    frame();
    point_at({250, 50});  // the drag and the release still go to A; no click
    frame();
    press(false);
    frame();
    // The pressed object keeps the drag and the release wherever the pointer goes, while hovering
    // moves on to B. B sees neither down nor up.
    EXPECT_EQ(seen, (std::vector<std::string>{"A.down", "A.exit", "B.enter", "A.drag", "A.up"}));
}

TEST_F(UiEventsTest, PointerClicksAButtonOnlyWhileItIsInteractable) {
    SceneObject& o = square("Go", canvas_object, 0, 0, 100);
    auto& button = o.add_component<Button>();
    int clicks = 0;
    button.add_listener([&] { ++clicks; });
    auto click_at_centre = [&] {
        point_at({50, 50});
        press(true);
        frame();
        press(false);
        frame();
    };
    click_at_centre();
    EXPECT_EQ(clicks, 1);
    // The second click goes through the same steps as the first, so only this flag can keep the
    // count at 1.
    button.interactable = false;
    click_at_centre();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventsTest, DraggingASliderSetsItsValueAcrossItsRectangle) {
    SceneObject& o = square("Volume", canvas_object, 100, 0, 200);
    auto& slider = o.add_component<Slider>();
    slider.min_value = 0;
    slider.max_value = 10;
    std::vector<float> changes;
    slider.add_listener([&](float v) { changes.push_back(v); });
    point_at({150, 50});
    press(true);
    frame();
    point_at({400, 50});  // beyond the right edge: the maximum
    frame();
    press(false);
    frame();
    // The slider spans 100 to 300, so pressing at 150 is a quarter of the way: 2.5 out of 10. At
    // 400 the value is held at the maximum. The release changes nothing and so reports nothing.
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 10}));
}

// Adds touches to the mouse helpers. A finger stays down where it was last fed until it is fed
// again with down set to false.
struct UiFingersTest : UiEventsTest {
    void touch(int finger, Vec2 at, bool down = true) { world.input().feed_touch(finger, at, down); }
};

TEST_F(UiFingersTest, EachFingerPressesOnItsOwnWhileAnotherHolds) {
    SceneObject& stick = square("Stick", canvas_object, 0, 0, 100);
    SceneObject& jump = square("Jump", canvas_object, 600, 0, 100);
    SceneObject& buy = square("Buy", canvas_object, 600, 200, 100);
    watch(stick);
    watch(jump);
    watch(buy);
    touch(0, {50, 50});  // a thumb goes down and stays
    frame();
    // The thumb moves in the same frame in which the second finger lands; both are handled, the
    // thumb's drag first.
    touch(0, {60, 50});
    touch(1, {650, 50});  // a second finger taps Jump...
    frame();
    touch(1, {650, 50}, false);
    frame();
    touch(2, {650, 250});  // ...and a third Buy, the thumb held all along
    frame();
    touch(2, {650, 250}, false);
    frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"Stick.enter", "Stick.down", "Stick.drag", "Jump.enter", "Jump.down",
                                              "Jump.up", "Jump.click", "Jump.exit", "Buy.enter", "Buy.down", "Buy.up",
                                              "Buy.click", "Buy.exit"}));
    auto& events = world.service<UiEvents>();
    // The thumb has not been fed for several frames and still holds its press, through two taps by
    // other fingers.
    EXPECT_TRUE(events.pressing(stick));
    EXPECT_TRUE(events.hovered().empty()) << "a finger is no mouse: nothing stays lit after a tap";
    seen.clear();
    touch(0, {60, 50}, false);
    frame();
    // The thumb went 10 pixels from where it landed, less than the 30 that would make it a drag,
    // so letting go is still a click.
    EXPECT_EQ(seen, (std::vector<std::string>{"Stick.up", "Stick.click", "Stick.exit"}));
    EXPECT_EQ(events.pressed(), nullptr);
}

TEST_F(UiFingersTest, ASwipeOrADragClicksNothing) {
    // The slop is a twentieth of the 600-pixel side: 30 pixels.
    SceneObject& cell = square("Cell", canvas_object, 0, 0, 400);
    auto& button = cell.add_component<Button>();
    int clicks = 0;
    button.add_listener([&] { ++clicks; });
    const struct {
        const char* what;
        Vec2 to;
        // The first movement is 25 across and 10 up, about 27 pixels and within the slop. The
        // second is 100 pixels; it ends on the same cell but is no click.
        int clicks;
    } cases[] = {{"a tap that trembles", {225, 210}, 1}, {"a swipe across the cell", {300, 200}, 0}};
    for (const auto& c : cases) {
        clicks = 0;
        touch(0, {200, 200});
        frame();
        touch(0, c.to);
        frame();
        touch(0, c.to, false);
        frame();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
    clicks = 0;
    point_at({200, 200});  // the mouse, the same
    press(true);
    frame();
    point_at({200, 300});
    // This frame is what lets the pointer be seen 100 pixels away. Without it only the last
    // position, 10 pixels from the press, would count, and the release would click.
    frame();
    point_at({200, 210});  // back over where it pressed: it went too far all the same
    press(false);
    frame();
    EXPECT_EQ(clicks, 0);
}
