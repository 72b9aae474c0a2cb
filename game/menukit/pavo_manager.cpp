/*
 * Sets up the sliding menu and holds the steps that its gesture and navigation code share.
 * on_start fixes the page list, lays the pages out, then brings strip, icons, tables and floating
 * menus in line with vCurrentNbr. Most helpers read that index instead of taking a page, so it
 * must be valid before they run and must change between switching the old page's tables off and
 * the new page's on.
 */
#include "game/menukit/pavo_manager.h"

#include <algorithm>

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "game/menukit/pavo_floating.h"
#include "game/menukit/pavo_panel_codec.h"
#include "game/menukit/pavo_table.h"

static const engine::Registration<Pavo_Manager> registration("Pavo_Manager", [](auto& c) {
    c.field("vPanelList", &Pavo_Manager::vPanelList);
    c.field("vScrollType", &Pavo_Manager::vScrollType);
    c.field("vStartingPanel", &Pavo_Manager::vStartingPanel);
    c.field("vMenuSpeed", &Pavo_Manager::vMenuSpeed);
    c.field("ShowNavIcons", &Pavo_Manager::ShowNavIcons);
    c.field("NavDirection", &Pavo_Manager::NavDirection);
    c.field("vNavThicknessPerc", &Pavo_Manager::vNavThicknessPerc);
    c.op("ChangeMenuByBtn", &Pavo_Manager::ChangeMenuByBtn);
    c.op("StopMoving", &Pavo_Manager::StopMoving);
    c.op("ShowGameObject", &Pavo_Manager::ShowGameObject);
    c.op("HideGameObject", &Pavo_Manager::HideGameObject);
    c.op(
        "GetMousePosition", +[](Pavo_Manager&) { return Pavo_Manager::GetMousePosition(); });
});

namespace {

// Moves a stretched element without resizing it.
void place(engine::SceneObject& object, engine::Vec2 offset) {
    auto& layout = engine::required_component<engine::RectLayout>(object, "RectLayout of a menu object");
    layout.offset_min = offset;
    layout.offset_max = offset;
}

}  // namespace

void Pavo_Manager::on_start() {
    ValidateVariables();
    // The steps below index the current page, which an empty list does not have.
    if (vPanelList.empty()) {
        log().error("Pavo_Manager on '" + object().path() + "': no page has a page object, so the menu stays still");
        set_enabled(false);
        return;
    }
    InitialisePavo();
    UpdateMenuPos();
    UpdateIconsBtn();
    // Tables may come enabled from the scene, so all go off before the current page's go on.
    for (Pavo_Panel& panel : vPanelList)
        for (auto& table : panel.vSubTableList) table->set_enabled(false);
    UpdatePavoTable(true);
    UpdateFloatingMenus();
    HandlingMenu("Selected");
}

void Pavo_Manager::ValidateVariables() {
    // Later code dereferences vPanel without a test, so pages without an object go first.
    std::erase_if(vPanelList, [](const Pavo_Panel& panel) { return !panel.vPanel; });
    int n = panel_count();
    int s = vStartingPanel;
    // Turns the count from 1 into an index: with 5 pages, 0 and 1 give 0, 3 gives 2 and 9 gives 4.
    // An empty list can give -1, which on_start never uses.
    int start = s >= n ? n - 1 : (s <= 0 ? 0 : s - 1);
    vCurrentNbr = start;
    vStartingPanel = start;
}

void Pavo_Manager::InitialisePavo() {
    vCanvas = get_component<engine::Canvas>();
    vCam = engine::Camera::main(world());
    vMainObj = vCanvas->object().find_child("Main");
    engine::Rect canvas_rect = vCanvas->rect();
    vScreenDimX = canvas_rect.width;
    vScreenDimY = canvas_rect.height;

    int current = vCurrentNbr;
    vListFloatingMenu.clear();
    // GetMenuPos and current_panel read vCurrentNbr, so it serves as the loop counter and is
    // restored afterwards. On a canvas 800 wide, horizontal page 2 lands at x = 1600.
    for (vCurrentNbr = 0; vCurrentNbr < panel_count(); ++vCurrentNbr) {
        Pavo_Panel& panel = current_panel();
        place(*panel.vPanel, GetMenuPos());
        for (const auto& menu : panel.vFloatingMenu)
            if (std::find(vListFloatingMenu.begin(), vListFloatingMenu.end(), menu) == vListFloatingMenu.end())
                vListFloatingMenu.push_back(menu);
    }
    vCurrentNbr = current;

    if (ShowNavIcons) build_navigation_bar();
}

engine::Vec2 Pavo_Manager::GetMenuPos() const {
    if (horizontal()) return {vScreenDimX * static_cast<float>(vCurrentNbr), 0};
    return {0, vScreenDimY * static_cast<float>(vCurrentNbr)};
}

// The strip moves against the page's own offset: with page 2 at 1600, the strip at -1600 brings it
// into view.
void Pavo_Manager::UpdateMenuPos() { move_strip(GetMenuPos() * -1); }

void Pavo_Manager::move_strip(engine::Vec2 position) { place(*vMainObj, position); }

void Pavo_Manager::HandlingMenu(const std::string& vChoice) {
    bool all = vChoice == "All";
    for (int i = 0; i < panel_count(); ++i) panel_at(i).vPanel->set_active(all || i == vCurrentNbr);
}

void Pavo_Manager::UpdatePavoTable(bool vChoice) {
    for (auto& table : current_panel().vSubTableList) {
        table->IsMovingMenu = false;
        table->set_enabled(vChoice);
    }
}

void Pavo_Manager::stop_current_tables() {
    for (auto& table : current_panel().vSubTableList) table->IsMovingMenu = false;
}

void Pavo_Manager::UpdateFloatingMenus() {
    const auto& shown = current_panel().vFloatingMenu;
    // A menu that the old and the new page share is not hidden in between, but showing it again
    // starts its fade anew.
    for (auto& menu : vListFloatingMenu)
        menu->ShowHideFloating(std::find(shown.begin(), shown.end(), menu) != shown.end());
}

void Pavo_Manager::StopMoving() {
    IsMovingMenu = false;
    vElapseTime = 0;
    // A non-empty IsGoingTo makes on_frame skip the drag and run the snap, here back to the
    // current page. As each call also zeroes vElapseTime, the snap gets under way only once the
    // calls cease.
    IsGoingTo = "Same";
    vDirFrom = 0;
    vDirTo = 0;
    HandlingMenu("Selected");
}

void Pavo_Manager::ShowGameObject(engine::Ref<engine::SceneObject> vObj) {
    if (vObj) vObj->set_active(true);
}

void Pavo_Manager::HideGameObject(engine::Ref<engine::SceneObject> vObj) {
    if (vObj) vObj->set_active(false);
}
