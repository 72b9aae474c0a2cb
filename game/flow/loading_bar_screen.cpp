/*
 * Draws a single button whose label and stored level come from a constant row, so one class serves
 * two screens that differ only in that row.
 */
#include "game/flow/loading_bar_screen.h"

#include <memory>

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/settings_store.h"
#include "engine/platform/screen.h"
#include "game/flow/scene_names.h"

// Each component keeps a reference to its row, so a row must outlive it; these two have static
// storage.
const LoadingBarScreen::Row LoadingBarScreen::first{"Load 2nd level", scene_names::loading_bars_3};
const LoadingBarScreen::Row LoadingBarScreen::third{"Load 1st level", scene_names::loading_bars_1};

void LoadingBarScreen::on_gui() {
    const auto& screen = world().service<engine::Screen>();
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    auto& gui = engine::gui(world());
    gui.set_skin(skin.get());
    // Worked out on each GUI pass, so the text follows a resized window: a height of 1080 gives 54
    // here and 48 for the label, the fraction being cut off.
    skin->button.font_size = static_cast<int>(h * 0.05f);
    skin->label.font_size = static_cast<int>(h * 0.045f);
    // At 1920 x 1080 the button starts near (595, 648) and measures 768 x 108.
    if (!gui.button({0.31f * w, 0.6f * h, 0.4f * w, 0.1f * h}, row_.label)) return;
    world().settings().set_string("LevelName", row_.next_level);
    world().scenes().load_async(scene_names::loading_bars_2);
}

static void describe(engine::ClassBuilder<LoadingBarScreen>& c) { c.field("skin", &LoadingBarScreen::skin); }

static const engine::Registration<LoadingBarScreen> first_screen("scene1", describe, [] {
    return std::make_unique<LoadingBarScreen>(LoadingBarScreen::first);
});
static const engine::Registration<LoadingBarScreen> third_screen("scene3", describe, [] {
    return std::make_unique<LoadingBarScreen>(LoadingBarScreen::third);
});
