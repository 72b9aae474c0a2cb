/*
 * Simulates pointer gestures and cell operations on a menu, then reads back the positions, the
 * page shown and the sibling order they lead to. The table tests work on the loaded menu scene
 * with page 2 open: they press, drag and release, and compare where the tables ended up. The cell
 * test builds a row of its own, where later children are drawn over earlier ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menukit/pavo_cell.h"
#include "game/tests/menukit_fixture.h"

using engine::Vec2;

namespace {

struct ShopPage : menukit_testing::MenuWorld {
    ShopPage() {
        load();
        // Written after load but before the frame below, so that frame already sees 2.
        manager().vStartingPanel = 2;
        frame();
    }
    float list_y() { return object("Canvas/Main/Page2/List").transform().local_position().y; }
};

}  // namespace

TEST(PavoTable, ADragOverATableTakesTheGestureFromThePageSwipe) {
    const Vec2 on_row{400, 540}, off_tables{960, 600};
    const Vec2 swipe_left{-400, 0};
    for (auto [from, page] : {std::pair{on_row, "2"}, std::pair{off_tables, "3"}}) {
        SCOPED_TRACE("swipe from x " + std::to_string(from.x));
        ShopPage m;
        m.press(from);
        m.drag_to(from, from + swipe_left, 100);  // gently, so the table sees its travel first
        m.release();
        m.settle();
        EXPECT_EQ(m.pages_shown(), page);
        EXPECT_EQ(m.object("Canvas/Main/Page2/Row").transform().local_position().x, -700);  // never scrolls
    }
}

TEST(PavoTable, AVerticalTableFollowsThePointerWithinItsBounds) {
    ShopPage m;
    const Vec2 press_at{1460, 600};
    const float rest = 100, upper = 1080 - 600;  // the screen height less the table's own
    ASSERT_EQ(m.list_y(), rest);
    m.press(press_at);

    Vec2 up = press_at + Vec2{0, 100};
    m.drag_to(press_at, up, 10);
    float travel = m.near_point(up).y - m.near_point(press_at).y;
    // The list moves by the pointer's travel as near_point maps it, times 3240, not by the 100
    // units of the drag itself.
    EXPECT_FLOAT_EQ(m.list_y(), rest + travel * 1080 * 3);

    // Another 400 upward is more than the list has room for, so it stops at 480; the 1000 back
    // down stops at 100.
    m.drag_to(up, press_at + Vec2{0, 500}, 10);
    EXPECT_EQ(m.list_y(), upper);
    m.drag_to(press_at + Vec2{0, 500}, press_at - Vec2{0, 500}, 20);
    EXPECT_EQ(m.list_y(), rest);
    m.release();

    m.press(press_at);  // the lower bound stays where the first press found it
    m.drag_to(press_at, press_at - Vec2{0, 300}, 10);
    EXPECT_EQ(m.list_y(), rest);
    m.release();
    EXPECT_EQ(m.pages_shown(), "2");
}

namespace {

struct Cells : menukit_testing::MenuWorld {
    engine::SceneObject& row = world.create_object("Row");

    // Without a highlight SelectedObj stays unset, so such a cell must not be passed to glows,
    // which dereferences it.
    Pavo_Cell& cell(const char* name, bool selected, bool highlight) {
        engine::SceneObject& o = world.create_object(name);
        o.set_parent(&row, false);
        auto& c = o.add_component<Pavo_Cell>();
        c.IsSelected = selected;
        if (highlight) {
            engine::SceneObject& glow = world.create_object("Glow");
            glow.set_parent(&o, false);
            c.SelectedObj = glow;
        }
        return c;
    }
    std::string order() {
        std::string out;
        for (const auto& child : row.children()) out += child->name();
        return out;
    }
    bool glows(Pavo_Cell& c) { return c.SelectedObj->active_self(); }
};

}  // namespace

TEST(PavoCell, SelectingACellDrawsItOverItsSiblingsAndUnselectsTheOthers) {
    Cells m;
    m.world.scenes().create_scene("cells");
    Pavo_Cell& a = m.cell("A", false, true);
    Pavo_Cell& b = m.cell("B", true, true);
    Pavo_Cell& c = m.cell("C", true, false);  // no highlight: it still moves
    m.frame();
    EXPECT_EQ(m.order(), "ABC");  // A started unselected: first already
    EXPECT_FALSE(m.glows(a));
    EXPECT_TRUE(m.glows(b));

    // ABC becomes CAB with C sent to the front and B to the back; selecting A next sends B to the
    // front, giving BCA.
    m.world.invoke(b, "SelectCell");
    EXPECT_EQ(m.order(), "CAB");
    EXPECT_TRUE(m.glows(b));
    EXPECT_FALSE(m.glows(a));

    m.world.invoke(a, "SelectCell");
    EXPECT_EQ(m.order(), "BCA");
    EXPECT_TRUE(m.glows(a));
    EXPECT_FALSE(m.glows(b));

    // C goes from the middle of BCA to the front, while A stays last.
    m.world.invoke(c, "UnSelectCell");
    EXPECT_EQ(m.order(), "CBA");
}
