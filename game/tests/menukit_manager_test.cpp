/*
 * Drives the menu manager with simulated pointer input and checks where the page strip stands,
 * which pages are active and how the navigation bar looks. Most tests load the fixture menu,
 * adjust the manager's fields before the first frame, then press, drag and release and let the
 * snap finish. While a drag or snap runs, all pages are active; once it ends, only the current one
 * is. Further tests build a menu in code to check the bar's layout, remove page objects, or feed
 * faulty scene data to the checker.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/tests/menukit_fixture.h"

using engine::Vec2;

namespace {

constexpr float page_width = 1920;  // the canvas is the screen, one unit a pixel
constexpr Vec2 centre{960, 600};    // over a page, clear of the tables and the bar

// The manager's fields are set between loading and the first frame, because the components start
// in that frame and read the starting page and scroll type then.
struct Menu : menukit_testing::MenuWorld {
    explicit Menu(int starting_panel, Pavo_ScrollType type = Pavo_ScrollType::Horizontal) {
        load();
        manager().vStartingPanel = starting_panel;
        manager().vScrollType = type;
        frame();
    }
    bool icon_lit(const std::string& icon) {
        return object("Canvas/Navbar/" + icon).get_component<engine::Image>()->enabled();
    }
    engine::Text& label(const std::string& icon) {
        return *object("Canvas/Navbar/" + icon + "/Text").get_component<engine::Text>();
    }
};

// Pointer positions on the row of `from` whose drag distance from it is
// exactly `distance` and just beyond it. The camera's rounding allows an
// exact hit only from some starting points, so the search moves `from`.
struct ExactDrag {
    // The position "at" gives the exact distance, and "beyond" is the nearest tested float whose
    // distance differs from it.
    Vec2 from, at, beyond;
};

ExactDrag exact_drag(Menu& m, Vec2 from, float distance) {
    float away = distance < 0 ? -1.0f : 1.0f;
    for (int attempt = 0; attempt < 200; ++attempt, from.x += 0.37f) {
        float x0 = m.near_point(from).x;
        // Takes the absolute value so that one comparison serves both directions.
        auto travel = [&](float x) { return std::fabs(m.near_point({x, from.y}).x - x0); };
        // The wanted point must lie within 1000 pixels of the start. One end keeps a travel that
        // is too short, the other is meant to reach the distance.
        float short_of = from.x, reach = from.x + away * 1000;
        for (int i = 0; i < 64; ++i) {
            float mid = short_of + (reach - short_of) / 2;
            // The midpoint of two neighbouring floats rounds to one of them, so nothing is left to
            // halve.
            if (mid == short_of || mid == reach) break;
            (travel(mid) < std::fabs(distance) ? short_of : reach) = mid;
        }
        // Compares with the sign, unlike the search, so only a drag in the requested direction is
        // accepted.
        if (m.near_point({reach, from.y}).x - x0 != distance) continue;
        // Neighbouring x values can round to the same travel, so it steps float by float until the
        // distance changes.
        float beyond = reach;
        while (travel(beyond) == std::fabs(distance)) beyond = std::nextafter(beyond, beyond + away);
        return {from, {reach, from.y}, {beyond, from.y}};
    }
    // Fails the test but still has to return something; the caller then goes on with zero
    // positions.
    ADD_FAILURE() << "no pointer position gives a drag of exactly " << distance;
    return {};
}

}  // namespace

// Both 0 and -4 give the first page and 7 gives the last of three.
TEST(PavoManager, StartingPageCountsFromOneAndClampsToThePages) {
    struct Case {
        int starting_panel;
        int page;  // from 1
        const char* icon;
    };
    for (Case c : {Case{0, 1, "HomeBtn"}, Case{1, 1, "HomeBtn"}, Case{2, 2, "ShopBtn"}, Case{3, 3, "GarageBtn"},
                   Case{7, 3, "GarageBtn"}, Case{-4, 1, "HomeBtn"}}) {
        SCOPED_TRACE("vStartingPanel " + std::to_string(c.starting_panel));
        Menu m(c.starting_panel);
        EXPECT_EQ(m.pages_shown(), std::to_string(c.page));
        // Strip and page offsets cancel out: page 3 lies at 3840 and the strip at -3840, which
        // puts that page on the screen.
        float index = static_cast<float>(c.page - 1);
        EXPECT_EQ(m.strip(), (Vec2{-page_width * index, 0}));
        EXPECT_EQ(m.layout("Canvas/Main/Page" + std::to_string(c.page)).offset_min, (Vec2{page_width * index, 0}));
        for (const char* icon : {"HomeBtn", "ShopBtn", "GarageBtn"})
            EXPECT_EQ(m.icon_lit(icon), icon == std::string(c.icon)) << icon;
    }
}

// The header belongs to the first two pages and the footer to the third, so both must swap when
// page 3 is reached.
TEST(PavoManager, SwipesPastTheThresholdTurnOnePageAndShowItsFloatingMenus) {
    Menu m(1);
    EXPECT_TRUE(m.shown("Canvas/Header"));
    EXPECT_FALSE(m.shown("Canvas/Footer"));

    // Dragging left moves the strip left and brings in the next page.
    Vec2 left = centre - Vec2{400, 0};
    m.press(centre);
    m.drag_to(centre, left, 5);
    float dragged = 4 * (m.near_point(left).x - m.near_point(centre).x) * page_width;
    EXPECT_FLOAT_EQ(m.strip().x, dragged);  // four times the drag, scaled by the canvas
    EXPECT_EQ(m.pages_shown(), "123");
    m.release();
    // One frame after the release the strip has moved on from the dragged position but has not yet
    // reached page 2 at -1920.
    EXPECT_LT(m.strip().x, dragged);  // the snap starts where the strip stood
    EXPECT_GT(m.strip().x, -page_width);
    m.settle();
    EXPECT_EQ(m.pages_shown(), "2");
    EXPECT_EQ(m.strip(), (Vec2{-page_width, 0}));
    EXPECT_TRUE(m.icon_lit("ShopBtn"));
    EXPECT_FALSE(m.icon_lit("HomeBtn"));

    m.swipe(centre, left);
    m.settle();
    EXPECT_EQ(m.pages_shown(), "3");
    EXPECT_FALSE(m.shown("Canvas/Header"));
    EXPECT_TRUE(m.shown("Canvas/Footer"));

    m.swipe(centre, centre + Vec2{400, 0});
    m.settle();
    EXPECT_EQ(m.pages_shown(), "2");
    EXPECT_EQ(m.strip(), (Vec2{-page_width, 0}));
}

// Pages are stacked upwards, one screen height apart, so page 3 lies at 2160. Dragging down by 300
// pixels turns to the next page, dragging up turns back. The scroll type None must behave just
// like Vertical.
TEST(PavoManager, VerticalAndNoneStacksTurnPagesWithDragsAlongY) {
    for (Pavo_ScrollType type : {Pavo_ScrollType::Vertical, Pavo_ScrollType::None}) {
        SCOPED_TRACE(static_cast<int>(type));
        Menu m(1, type);
        EXPECT_EQ(m.layout("Canvas/Main/Page3").offset_min, (Vec2{0, 2 * 1080}));
        m.swipe(centre, centre - Vec2{0, 300});
        m.settle();
        EXPECT_EQ(m.pages_shown(), "2");
        EXPECT_EQ(m.strip(), (Vec2{0, -1080}));
        m.swipe(centre, centre + Vec2{400, 0});  // across the stack: no page turn
        m.settle();
        EXPECT_EQ(m.pages_shown(), "2");
        m.swipe(centre - Vec2{0, 300}, centre);
        m.settle();
        EXPECT_EQ(m.pages_shown(), "1");
        EXPECT_EQ(m.strip(), (Vec2{0, 0}));
    }
}

// The manager compares twice the drag with its threshold: 2 x 0.05 equals 0.1 and must not turn
// the page, while the next larger distance must. The first swipe ends on the starting page, so the
// second one begins from the same state.
TEST(PavoManager, ADragWhoseDoubleEqualsTheThresholdIsNotASwipe) {
    struct Case {
        int start;
        float distance;  // half the threshold of 0.1
        const char* at;
        const char* beyond;
    };
    for (Case c : {Case{1, -0.05f, "1", "2"}, Case{2, 0.05f, "2", "1"}}) {
        SCOPED_TRACE("from page " + std::to_string(c.start));
        Menu m(c.start);
        ExactDrag d = exact_drag(m, centre, c.distance);
        m.swipe(d.from, d.at);
        m.settle();
        EXPECT_EQ(m.pages_shown(), c.at);
        m.swipe(d.from, d.beyond);
        m.settle();
        EXPECT_EQ(m.pages_shown(), c.beyond);
    }
}

// Dragging right on page 1 or left on page 3 would uncover empty space, so the strip must stay at
// 0 or at -3840 during the drag and after it.
TEST(PavoManager, DragsBeyondTheFirstAndLastPageHoldTheStrip) {
    struct Case {
        int start;
        float toward;  // pointer travel in pixels, toward a page that does not exist
        float strip_x;
    };
    for (Case c : {Case{1, 400, 0}, Case{3, -400, -2 * page_width}}) {
        SCOPED_TRACE("on page " + std::to_string(c.start));
        Menu m(c.start);
        m.press(centre);
        m.drag_to(centre, centre + Vec2{c.toward, 0}, 5);
        EXPECT_EQ(m.strip(), (Vec2{c.strip_x, 0}));
        m.release();
        m.settle();
        // Past the threshold with no page there: no snap, every page stays shown.
        EXPECT_EQ(m.strip(), (Vec2{c.strip_x, 0}));
        EXPECT_EQ(m.pages_shown(), "123");
    }
}

TEST(PavoManager, ATapEndsAsASnapBackToTheSamePage) {
    Menu m(2);
    m.press(centre);
    EXPECT_EQ(m.pages_shown(), "123");
    m.release();
    EXPECT_EQ(m.pages_shown(), "123");  // until the snap has run for vMenuSpeed
    EXPECT_EQ(m.strip(), (Vec2{-page_width, 0}));
    // Settling takes 30 frames of 0.02 seconds, or 0.6 seconds, which would outlast the 0.5-second
    // snap. With the time scale at 0 none of it counts, so all pages are still shown.
    m.world.time().set_time_scale(0);  // paused: the snap stands still
    m.settle();
    EXPECT_EQ(m.pages_shown(), "123");
    m.world.time().set_time_scale(1);
    m.settle();
    EXPECT_EQ(m.pages_shown(), "2");
    EXPECT_EQ(m.strip(), (Vec2{-page_width, 0}));

    // With no duration the frame of the release also finishes the snap, so no settling is needed
    // before the check.
    m.manager().vMenuSpeed = 0;  // every snap ends in its first frame
    m.press(centre);
    m.release();
    EXPECT_EQ(m.pages_shown(), "2");
}

// The swipe already makes page 2 the target. The tap lands a few frames into the snap and measures
// no drag of its own, so the swipe's distance is used once more and the menu ends on page 3.
TEST(PavoManager, ATapDuringASnapReusesTheLastDragAndTurnsAgain) {
    Menu m(1);
    m.swipe(centre, centre - Vec2{400, 0});
    m.frames(3);
    m.press(centre);
    m.release();
    m.settle();
    EXPECT_EQ(m.pages_shown(), "3");
}

TEST(PavoManager, NavigationIconsCarryTheirPagesAndTurnToThemWhenClicked) {
    Menu m(1);
    engine::SceneObject& garage = m.object("Canvas/Navbar/GarageBtn");
    EXPECT_EQ(m.label("GarageBtn").text, "Garage");
    EXPECT_EQ(garage.find_child("Image")->get_component<engine::Image>()->sprite, "icon_garage");
    // The bottom bar: each icon a third of the canvas wide, the bar a fifth high.
    EXPECT_EQ(garage.get_component<engine::RectLayout>()->screen_rect(), (engine::Rect{1280, 0, 640, 216}));

    // Lies inside the third icon, which spans x from 1280 to 1920 and y from 0 to 216, with y
    // counted from the bottom.
    Vec2 on_garage{1600, 150};
    m.press(on_garage);
    m.release();
    m.settle();
    EXPECT_EQ(m.pages_shown(), "3");
    EXPECT_TRUE(m.icon_lit("GarageBtn"));
    EXPECT_FALSE(m.icon_lit("HomeBtn"));
    EXPECT_TRUE(m.label("GarageBtn").enabled());
    EXPECT_FALSE(m.label("HomeBtn").enabled());
    EXPECT_TRUE(garage.get_component<engine::Animator>()->get_bool("Show"));
    EXPECT_FALSE(m.object("Canvas/Navbar/HomeBtn").get_component<engine::Animator>()->get_bool("Show"));
    EXPECT_TRUE(m.shown("Canvas/Footer"));

    // A click finds its page through the text of the icon's label, so changing that text changes
    // where the icon leads.
    m.label("GarageBtn").text = "Nowhere";  // names no page: the first one it is
    m.press(on_garage);
    m.release();
    m.settle();
    EXPECT_EQ(m.pages_shown(), "1");
    EXPECT_TRUE(m.icon_lit("HomeBtn"));
}

namespace {

// A bare menu of stretched pages with its bar on the left edge.
struct LeftBarMenu : menukit_testing::MenuWorld {
    // Builds the menu without scene data. The bar direction and the page list must be complete
    // before the first frame, when the manager lays out its pages and creates the bar.
    explicit LeftBarMenu(int pages) {
        world.scenes().create_scene("menu");
        engine::SceneObject& canvas = world.create_object("Canvas");
        canvas.add_component<engine::Canvas>();
        engine::SceneObject& main = stretched("Main", canvas);
        auto& menu = canvas.add_component<Pavo_Manager>();
        menu.NavDirection = Pavo_Direction::Left;
        for (int i = 1; i <= pages; ++i) {
            Pavo_Manager::Pavo_Panel panel;
            panel.vPanel = stretched("Page" + std::to_string(i), main);
            panel.vName = "P" + std::to_string(i);
            menu.vPanelList.push_back(panel);
        }
        frame();
    }
    // Anchors from 0 to 1 with zero offsets make the object fill its parent, whatever size that
    // has.
    engine::SceneObject& stretched(const std::string& name, engine::SceneObject& parent) {
        engine::SceneObject& o = world.create_object(name);
        o.set_parent(&parent, false);
        auto& layout = o.add_component<engine::RectLayout>();
        layout.anchor_min = {0, 0};
        layout.anchor_max = {1, 1};
        layout.offset_min = layout.offset_max = {0, 0};
        return o;
    }
};

}  // namespace

// Five icons get 1080 / 5 = 216 units each. Seven would get 154.28, which is cut to 154, so they
// fill 1078 and leave 2 units at the top. The bar is a fifth of the width, 384 units.
TEST(PavoManager, LeftBarIconsShareTheScreenHeightInWholePixels) {
    for (auto [pages, icon_height] : {std::pair{5, 216.0f}, std::pair{7, 154.0f}}) {
        SCOPED_TRACE(std::to_string(pages) + " pages");
        LeftBarMenu m(pages);
        engine::RectLayout& bar = m.layout("Canvas/Navbar");
        EXPECT_EQ(bar.offset_min, (Vec2{0, 0}));
        EXPECT_EQ(bar.offset_max, (Vec2{0.2f * 1920, 1080}));
        for (int i = 0; i < pages; ++i) {
            engine::RectLayout& icon = m.layout("Canvas/Navbar/P" + std::to_string(i + 1) + "Btn");
            EXPECT_EQ(icon.anchor_min, (Vec2{0, 0}));
            EXPECT_EQ(icon.offset_min, (Vec2{0, icon_height * static_cast<float>(i)}));
            EXPECT_EQ(icon.offset_max, (Vec2{0.2f * 1920, icon_height * static_cast<float>(i + 1)}));
        }
        float top = m.layout("Canvas/Navbar/P" + std::to_string(pages) + "Btn").offset_max.y;
        EXPECT_EQ(1080 - top, pages == 7 ? 2 : 0);  // what the whole-pixel division leaves empty
    }
}

// The second page loses its object before the start. Page 3 then moves up to the second place, at
// 1920 instead of 3840, and a single swipe from page 1 reaches it.
TEST(PavoManager, PanelsWithoutAPageObjectTakeNoPlaceAndGetNoIcon) {
    menukit_testing::MenuWorld m;
    m.load();
    m.manager().vPanelList[1].vPanel.reset();
    m.frame();
    EXPECT_EQ(m.layout("Canvas/Main/Page3").offset_min, (Vec2{page_width, 0}));
    EXPECT_NE(m.world.find_path("Canvas/Navbar/GarageBtn"), nullptr);
    EXPECT_EQ(m.world.find_path("Canvas/Navbar/ShopBtn"), nullptr);
    m.swipe(centre, centre - Vec2{400, 0});
    m.settle();
    EXPECT_FALSE(m.shown("Canvas/Main/Page1"));
    EXPECT_TRUE(m.shown("Canvas/Main/Page3"));
    EXPECT_EQ(m.strip(), (Vec2{-page_width, 0}));
}

TEST(PavoManager, AMenuWithNoPageObjectSaysSoAndStaysStill) {
    menukit_testing::MenuWorld m;
    m.load();
    for (auto& panel : m.manager().vPanelList) panel.vPanel.reset();
    m.frame();
    // Dragging must be harmless on a menu that found no pages.
    m.swipe(centre, centre - Vec2{400, 0});
    EXPECT_NE(m.errors().find("Pavo_Manager on 'Canvas': no page has a page object"), std::string::npos);
    EXPECT_EQ(m.world.find_path("Canvas/Navbar"), nullptr);
    // The fixture's destructor expects a log without errors, so the one provoked here has to be
    // cleared first.
    m.world.log().clear();
}

// Puts each faulty panel into a small scene text and only checks it, without building any objects.
// The child with the id "page" exists so that a reference to it is valid and the intended fault is
// the single error.
TEST(PavoManager, SceneDataOfAPageIsCheckedKeyByKey) {
    struct Case {
        const char* panel;
        const char* error;
    };
    // In order: an unknown key, a number as the name, a plain string as a sub-table entry, and a
    // string in place of the whole panel.
    const Case cases[] = {
        {R"({"vPage": "page"})", "(list of Pavo_Panel): item 0: a Pavo_Panel has no key 'vPage'"},
        {R"({"vPanel": "page", "vName": 3})", "item 0: key 'vName'"},
        {R"({"vPanel": "page", "vSubTableList": ["page"]})", "key 'vSubTableList': item 0"},
        {R"("page")", "item 0"},
    };
    for (const Case& c : cases) {
        menukit_testing::MenuWorld m;
        std::string scene = R"({"objects": [{"name": "Canvas", "children": [{"id": "page", "name": "Page"}],
            "components": [{"class": "Pavo_Manager", "vPanelList": [)" +
                            std::string(c.panel) + "]}]}]}";
        auto errors = engine::SceneFile::parse(scene, "menu.json")->check(m.world);
        // Stops the test here if the count is wrong, since the next line reads the first error.
        ASSERT_EQ(errors.size(), 1u) << c.panel;
        EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
    }
}
