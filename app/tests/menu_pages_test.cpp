// The main menu's pages, played with the pointer: each comes on screen and
// every button on it can be pressed.
#include <gtest/gtest.h>

#include "app/pointer_reach.h"
#include "app/tests/bundled_scene.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"

namespace {

// Opens the menu scene, clicks each navigation icon in turn and checks that its page is active,
// fills the screen and has every button within the pointer's reach. Clicks go through the reach
// check first, so a covered icon fails by name. Frames run before the first click and after each
// one, so the checks see a settled layout.
struct MenuPage {
    const char* icon;
    const char* page;
};

// "Play" leads to Canvas/Navbar/PlayBtn for the icon and Canvas/Main/PlayPage for the page.
constexpr MenuPage pages[] = {{"Play", "PlayPage"}, {"Games", "GamesPage"}, {"More", "MorePage"}};

struct Menu : BundledScene {
    Menu() : BundledScene("ToMenu") {}

    engine::SceneObject& page(const MenuPage& p) { return object(std::string("Canvas/Main/") + p.page); }
    // Clicks where a player would, after checking that the click gets there.
    void click(engine::SceneObject& target) {
        quarnel::PointerReach reach = quarnel::reach_by_pointer(world, target);
        // A failed ASSERT leaves only this helper, skipping the tap; the test itself carries on.
        ASSERT_EQ(reach.problem, "") << target.path();
        tap(reach.point);
    }
    void settle() { frames(30); }
};

// Being active is not enough: a page still half a screen aside would fail on x. The page needs a
// RectLayout.
void expect_on_screen(engine::SceneObject& page, const engine::Screen& screen) {
    const engine::Rect r = page.get_component<engine::RectLayout>()->screen_rect();
    EXPECT_NEAR(r.x, 0, 0.5f) << page.path();
    EXPECT_NEAR(r.y, 0, 0.5f) << page.path();
    EXPECT_NEAR(r.width, screen.width(), 0.5f) << page.path();
    EXPECT_NEAR(r.height, screen.height(), 0.5f) << page.path();
}

}  // namespace

TEST(MenuPages, EachPageComesOnScreenByItsIconWithEveryButtonWithinReach) {
    Menu m;
    m.settle();
    for (const MenuPage& p : pages) {
        SCOPED_TRACE(p.page);
        m.click(m.object(std::string("Canvas/Navbar/") + p.icon + "Btn"));
        m.settle();
        ASSERT_TRUE(m.page(p).active_in_hierarchy());
        expect_on_screen(m.page(p), m.world.service<engine::Screen>());
        // Buttons are probed, not pressed, so no button's action can change the menu midway.
        for (engine::Button* button : m.page(p).get_components_in_children<engine::Button>())
            EXPECT_EQ(quarnel::reach_by_pointer(m.world, button->object()).problem, "") << button->object().path();
    }
}
