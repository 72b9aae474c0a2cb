/*
 * Checks how anchors, offsets, pivot and canvas scale turn into rectangles on the screen, and how
 * a layout and its Transform keep each other up to date. The two are brought together when the
 * rectangle is read, not when a field is written, so many tests change something, read the
 * rectangle and only then look at the other side. The screen is 800 x 600 unless a test resizes
 * it, with y going up from the lower edge.
 */
#include <functional>
#include <vector>

#include "engine/tests/ui_fixture.h"

using namespace engine;
using engine::testing::UiWorld;

namespace {

// The expected rectangle is x, y, width and height in screen pixels, whereas the offsets are two
// corners, each measured from its own anchor.
struct LayoutCase {
    const char* what;
    Vec2 anchor_min, anchor_max, offset_min, offset_max;
    Rect expected;
};

}  // namespace

using RectLayoutTest = UiWorld;

TEST_F(RectLayoutTest, AnchorsAndOffsetsPlaceTheRectangleOnTheScreen) {
    // With margins, the lower corner is (10, 20) and the upper one (800 - 30, 600 - 40) = (770,
    // 560), which makes 760 x 540. Where both anchors are the same point the size comes from the
    // offsets alone.
    const LayoutCase cases[] = {
        {"centred, fixed size", {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50}, {350, 250, 100, 100}},
        {"stretched over the canvas", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 800, 600}},
        {"stretched with margins", {0, 0}, {1, 1}, {10, 20}, {-30, -40}, {10, 20, 760, 540}},
        {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {200, 100}, {0, 0, 200, 100}},
        {"upper-right corner", {1, 1}, {1, 1}, {-200, -100}, {0, 0}, {600, 500, 200, 100}},
        {"bottom strip", {0, 0}, {1, 0}, {0, 0}, {0, 120}, {0, 0, 800, 120}},
    };
    for (const auto& c : cases) {
        RectLayout& l = element(c.what, canvas_object, c.anchor_min, c.anchor_max, c.offset_min, c.offset_max);
        EXPECT_EQ(l.screen_rect(), c.expected) << c.what;
    }
}

TEST_F(RectLayoutTest, ChildIsLaidOutInItsParentAndScaledByTheCanvas) {
    canvas.reference_resolution = {1600, 1200};  // half a pixel per canvas unit on 800 x 600
    EXPECT_FLOAT_EQ(canvas.scale_factor(), 0.5f);
    EXPECT_EQ(canvas.size(), (Vec2{1600, 1200}));
    RectLayout& panel = element("Panel", canvas_object, {0, 0}, {1, 1}, {100, 100}, {-100, -100});
    RectLayout& child = element("Child", panel.object(), {1, 0}, {1, 0}, {-200, 0}, {0, 200});
    EXPECT_EQ(panel.screen_rect(), (Rect{50, 50, 700, 500}));
    // In canvas units the panel spans 100 to 1500 across and 100 to 1100 up. The child hangs on
    // its lower-right corner, from (1300, 100) to (1500, 300), and half of that is the rectangle
    // on the screen.
    EXPECT_EQ(child.screen_rect(), (Rect{650, 50, 100, 100}));
    // The layout's own rectangle is in canvas units around its pivot, here the middle: 1400 x 1000
    // starts at (-700, -500).
    EXPECT_EQ(panel.rect(), (Rect{-700, -500, 1400, 1000}));
}

TEST_F(RectLayoutTest, OnATouchScreenAUnitKeepsItsLeastSizeInPoints) {
    canvas.reference_resolution = {1600, 1200};  // 0.5 pixels per unit by the reference alone
    canvas.touch_unit_points = 1.25f;
    Screen& screen = world.service<Screen>();
    const struct {
        const char* what;
        bool touch;
        float dpi;
        float scale;
    } cases[] = {
        {"a mouse's screen keeps the reference", false, 192, 0.5f},
        {"a touch screen of a pixel per point", true, 96, 1.25f},
        {"a phone of two pixels per point", true, 192, 2.5f},
    };
    // On a touch screen the scale is the larger of the reference's and touch_unit_points times the
    // pixels per point, which are dpi / 96. At 192 dpi that is 1.25 * 2 = 2.5, against 0.5 from
    // the reference.
    for (const auto& c : cases) {
        screen.set_touch_screen(c.touch);
        screen.set_dpi(c.dpi);
        EXPECT_FLOAT_EQ(canvas.scale_factor(), c.scale) << c.what;
    }
    canvas.reference_resolution = {400, 300};  // 2 by the reference: more than the least
    // The screen is still the last case's, touch at 192 dpi, so 2.5 outweighs the reference's 2.
    // At 96 dpi the least size falls to 1.25 and the reference decides.
    EXPECT_FLOAT_EQ(canvas.scale_factor(), 2.5f);
    screen.set_dpi(96);
    EXPECT_FLOAT_EQ(canvas.scale_factor(), 2);
}

TEST_F(RectLayoutTest, SizeDeltaAndAnchoredPositionKeepThePivot) {
    RectLayout& l = element("Box", canvas_object, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50});
    l.pivot = {0, 1};  // upper-left corner
    // The upper-left corner stays at (-50, 50) from the anchor. The box grows to the right, to
    // 250, and its lower edge comes up to 50 - 20 = 30.
    l.set_size_delta({300, 20});
    EXPECT_EQ(l.size_delta(), (Vec2{300, 20}));
    EXPECT_EQ(l.offset_min, (Vec2{-50, 30}));
    EXPECT_EQ(l.offset_max, (Vec2{250, 50}));
    EXPECT_EQ(l.anchored_position(), (Vec2{-50, 50}));
    l.set_anchored_position({0, 0});
    // The pivot now sits on the anchor in the middle of the screen, (400, 300), and the box hangs
    // 20 pixels down from it.
    EXPECT_EQ(l.screen_rect(), (Rect{400, 280, 300, 20}));
}

TEST_F(RectLayoutTest, TransformAndOffsetsFollowEachOther) {
    RectLayout& l = element("Box", canvas_object, {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50});
    // Reading the rectangle carries the offsets over to the Transform; without it the position
    // below could be checked before the layout had set it.
    l.rect();
    EXPECT_EQ(l.transform().local_position(), (Vec3{0, 0, 0}));

    l.transform().set_local_position({30, -20, 5});  // moving the Transform moves the rectangle
    EXPECT_EQ(l.screen_rect(), (Rect{380, 230, 100, 100}));
    // Must follow the read above, which takes the move into the offsets: (-50 + 30, -50 - 20).
    EXPECT_EQ(l.offset_min, (Vec2{-20, -70}));

    l.offset_min = {0, 0};  // and the fields move the Transform, keeping its depth
    l.offset_max = {10, 10};
    l.rect();
    EXPECT_EQ(l.transform().local_position(), (Vec3{5, 5, 5}));

    // When both changed (a reparent that keeps the world pose, then new
    // offsets), the fields win.
    l.transform().set_local_position({999, 999, 5});
    l.offset_min = {-1, -1};
    l.offset_max = {1, 1};
    EXPECT_EQ(l.screen_rect(), (Rect{399, 299, 2, 2}));
}

TEST_F(RectLayoutTest, LocalScaleScalesAboutThePivot) {
    RectLayout& l = element("Box", canvas_object, {0, 0}, {0, 0}, {100, 100}, {200, 200});
    l.pivot = {0, 0};
    l.transform().set_local_scale({2, 0.5f, 1});
    // The pivot is the lower-left corner, so (100, 100) stays put while the sides become 100 * 2
    // and 100 * 0.5.
    EXPECT_EQ(l.screen_rect(), (Rect{100, 100, 200, 50}));
}

TEST_F(RectLayoutTest, FollowsTheScreenWhenItChangesSize) {
    RectLayout& l = element("Bar", canvas_object, {0, 1}, {1, 1}, {0, -50}, {0, 0});
    EXPECT_EQ(l.screen_rect(), (Rect{0, 550, 800, 50}));
    world.service<Screen>().set_resolution(1024, 768, true);
    // The bar is anchored to the upper edge and keeps its height of 50: 768 - 50 = 718.
    EXPECT_EQ(l.screen_rect(), (Rect{0, 718, 1024, 50}));
    EXPECT_EQ(l.offset_min, (Vec2{0, -50}));  // a new place is not a move
}

// Peeking gives the rectangle a read would, through a moved Transform, new
// fields and a resized parent, and leaves every field and Transform as it was.
TEST_F(RectLayoutTest, APeekSeesWhatAReadWouldAndChangesNothing) {
    RectLayout& panel = element("Panel", canvas_object, {0, 0}, {1, 1}, {100, 100}, {-100, -100});
    RectLayout& box = element("Box", panel.object(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-50, -50}, {50, 50});
    // Settles layout and Transform first, so that the first change below counts as a move of a
    // placed box.
    box.rect();
    // The changes pile up and are not undone. The last two leave the box's own fields alone and
    // alter only what it is laid out in.
    auto changes = std::vector<std::function<void()>>{
        [&] {
            box.transform().set_local_position({30, -20, 5});
        },
        [&] {
            box.offset_max = {80, 60};
        },
        [&] {
            panel.offset_min = {0, 150};
        },
        [&] { world.service<Screen>().set_resolution(1024, 768, false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        changes[i]();
        const Vec3 position = box.transform().local_position();
        const Vec2 offset_min = box.offset_min;
        // The peek must come before the plain read at the end of the loop: that read brings fields
        // and Transform together, and a peek after it would have nothing left to work out.
        const Rect peeked = peek_layout_frame(box.object()).screen_rect();
        EXPECT_EQ(box.transform().local_position(), position);
        EXPECT_EQ(box.offset_min, offset_min);
        EXPECT_EQ(peeked, box.screen_rect()) << "the read that syncs";
    }
}
