// Pavo_Manager: the sliding menu on the canvas named "Canvas". It lays its
// pages side by side on the strip (the canvas's child "Main"), lets the
// primary pointer drag the strip and snaps it to the next, the previous or
// the same page on release, and can build a navigation bar with one icon
// button per page. The current page's tables are switched on and its floating
// menus shown.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/menukit/pavo_types.h"

namespace engine {
class Button;
class Camera;
class Canvas;
class RectLayout;
}  // namespace engine

class Pavo_Floating;
class Pavo_Table;

class Pavo_Manager : public engine::Behaviour {
public:
    struct Pavo_Panel {
        engine::Ref<engine::SceneObject> vPanel;    // the page, a child of the strip
        std::string vPanelIcon;                     // sprite of the page's icon
        std::string vName;                          // label of the icon, and how the icon finds its page
        engine::Ref<engine::SceneObject> vIconObj;  // built at start
        std::vector<engine::Ref<Pavo_Floating>> vFloatingMenu;
        std::vector<engine::Ref<Pavo_Table>> vSubTableList;
    };

    std::vector<Pavo_Panel> vPanelList;
    Pavo_ScrollType vScrollType = Pavo_ScrollType::Horizontal;
    int vStartingPanel = 0;   // counted from 1; 0 is the first page too
    float vMenuSpeed = 0.5f;  // seconds of a snap
    bool ShowNavIcons = true;
    Pavo_Direction NavDirection = Pavo_Direction::Bottom;
    float vNavThicknessPerc = 0.2f;

    void on_start() override;
    void on_frame() override;

    // The pointer on the near plane of the camera, with z = 0. Every drag
    // distance of the kit is a difference of two of these.
    static engine::Vec3 GetMousePosition();
    void ChangeMenuByBtn(engine::Ref<engine::Button> vBtn);
    // A table that takes the gesture calls this every frame it holds it.
    void StopMoving();
    void ShowGameObject(engine::Ref<engine::SceneObject> vObj);
    void HideGameObject(engine::Ref<engine::SceneObject> vObj);

private:
    void ValidateVariables();
    void InitialisePavo();
    void build_navigation_bar();
    engine::Vec2 GetMenuPos() const;
    void UpdateMenuPos();
    void UpdateIconsBtn();
    void UpdatePavoTable(bool vChoice);
    void UpdateFloatingMenus();
    void HandlingMenu(const std::string& vChoice);

    void press();
    void release();
    void drag();
    void snap();
    void turn_page(int step, const char* going_to);
    void move_strip(engine::Vec2 position);
    void stop_current_tables();
    bool horizontal() const { return vScrollType == Pavo_ScrollType::Horizontal; }
    int panel_count() const { return static_cast<int>(vPanelList.size()); }
    Pavo_Panel& panel_at(int index) { return vPanelList.at(static_cast<std::size_t>(index)); }
    Pavo_Panel& current_panel() { return panel_at(vCurrentNbr); }

    engine::Ref<engine::Canvas> vCanvas{"Pavo_Manager.vCanvas"};
    bool IsMovingMenu = false;
    float PercScreenToMove = 0.1f;  // compared with twice the drag distance
    engine::Vec3 vOriginalPos;
    static inline engine::Ref<engine::Camera> vCam{"Pavo_Manager.vCam"};
    engine::Ref<engine::SceneObject> vMainObj{"Pavo_Manager.vMainObj"};
    engine::Ref<engine::SceneObject> vNavObj{"Pavo_Manager.vNavObj"};
    int vCurrentNbr = 0;
    float vDiff = 0;
    float vElapseTime = 0;
    std::string IsGoingTo;  // empty, or "Increase", "Decrease", "Same" while a snap runs
    int vDirFrom = 0;
    int vDirTo = 0;
    float vPrecisionMove = 0.006f;
    std::vector<engine::Ref<Pavo_Floating>> vListFloatingMenu;
    float vScreenDimX = 0;
    float vScreenDimY = 0;
};
