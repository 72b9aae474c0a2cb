/*
 * Checks the chain of loading screens, where outer screens lead to a middle one that moves on by
 * itself. The middle screen is tested from scene files and only needs time to pass. The outer
 * screens are built in code, drawn for one frame, clicked through the GUI, and then checked for
 * the stored level name and the scene that opens.
 */
#include <gtest/gtest.h>

#include "game/tests/flow_fixture.h"

TEST(LoadingBars, MiddleScreenLoadsItsLevelOneSecondAfterStart) {
    engine::World world(test_content());
    open_scene(world, "LoadingBars/scene2");
    // Stops just short of the one-second wait, so an early load would show up here.
    run_seconds(world, 0.98f);
    EXPECT_EQ(world.scenes().active_scene_name(), "LoadingBars/scene2");
    run_seconds(world, 0.2f);  // the wait ends, then the background load takes a few frames
    EXPECT_EQ(world.scenes().active_scene_name(), "Next");
}

// An empty level name is still tried after the wait; the load fails with a log line and the screen
// stays where it is.
TEST(LoadingBars, MiddleScreenWithoutLevelNameStaysAndTheEngineReports) {
    engine::World world(test_content());
    open_scene(world, "Nameless");
    run_seconds(world, 1.5f);
    EXPECT_EQ(world.scenes().active_scene_name(), "Nameless");
    EXPECT_TRUE(world.log().contains("no scene named ''"));
}

#include "engine/core/class_registry.h"
#include "engine/core/settings_store.h"
#include "engine/platform/screen.h"
#include "engine/ui/gui.h"
#include "game/flow/loading_bar_screen.h"

TEST(LoadingBars, OuterScreensStoreTheScreenAfterNextAndLoadTheMiddleOne) {
    const struct {
        const char* screen;
        const char* label;
        const char* next;
    } cases[] = {{"scene1", "Load 2nd level", "LoadingBars/scene3"},
                 {"scene3", "Load 1st level", "LoadingBars/scene1"}};
    for (const auto& c : cases) {
        engine::World world(test_content());
        world.service<engine::Screen>().set_resolution(1920, 1080, true);
        world.scenes().create_scene(c.screen);
        engine::SceneObject& holder = world.create_object("Bar");
        auto& skin = holder.add_component<engine::GuiSkin>();
        // The screen classes are registered under their scene names, so one string picks both. The
        // cast relies on both deriving from LoadingBarScreen.
        auto& bar = static_cast<LoadingBarScreen&>(
            holder.add_component(engine::ClassRegistry::global().find(c.screen)->instantiate()));
        bar.skin = skin;
        world.step(test_frame);

        const engine::GuiItem* button = engine::gui(world).find(c.label);
        ASSERT_NE(button, nullptr) << c.screen;
        EXPECT_EQ(button->kind, engine::GuiItem::Kind::button);
        // The box scales with the screen. At 1920 x 1080 it starts 31% across (595.2) and 60% down
        // (648), and is 40% wide (768) and 10% high (108).
        EXPECT_NEAR(button->rect.x, 595.2f, 1e-3);
        EXPECT_NEAR(button->rect.y, 648, 1e-3);
        EXPECT_NEAR(button->rect.width, 768, 1e-3);
        EXPECT_NEAR(button->rect.height, 108, 1e-3);
        EXPECT_EQ(button->style.font_size, 54);
        EXPECT_EQ(skin.label.font_size, 48);

        // The click is taken up by the next frame, when the screen draws its button again, so a
        // step must follow.
        engine::gui(world).click_next(c.label);
        world.step(test_frame);
        // The stored name is the screen after the middle one, while the scene opened now is the
        // middle one itself.
        EXPECT_EQ(world.settings().get_string("LevelName"), c.next);
        world.run_frames(4, test_frame);
        EXPECT_EQ(world.scenes().active_scene_name(), "LoadingBars/scene2") << c.screen;
    }
}
