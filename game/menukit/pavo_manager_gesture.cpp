// The manager's per-frame work: press, release, drag and snap of the strip.
#include <cmath>

#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "game/menukit/pavo_manager.h"
#include "game/menukit/pavo_table.h"

namespace {
constexpr float strip_speed = 4;  // strip travel per drag distance, scaled by the canvas
}

engine::Vec3 Pavo_Manager::GetMousePosition() {
    engine::Camera& camera = *vCam;
    engine::Vec3 origin = camera.screen_point_to_ray(camera.world().input().pointer_position()).origin;
    return {origin.x, origin.y, 0};
}

void Pavo_Manager::on_frame() {
    const engine::Input& input = world().input();
    if (input.pointer_button_down(0))
        press();
    else if (input.pointer_button_up(0))
        release();
    if (IsMovingMenu && IsGoingTo.empty()) drag();
    if (!IsGoingTo.empty()) snap();
}

// Every page shows while the pointer is down.
void Pavo_Manager::press() {
    vOriginalPos = GetMousePosition();
    IsMovingMenu = true;
    HandlingMenu("All");
}

// Both comparisons are strict. Past the threshold toward a page that does not
// exist nothing starts, and every page stays shown.
void Pavo_Manager::release() {
    IsMovingMenu = false;
    if (vDiff < 0 && 2 * vDiff < -PercScreenToMove) {
        if (vCurrentNbr < panel_count() - 1) turn_page(1, "Increase");
    } else if (vDiff > 0 && 2 * vDiff > PercScreenToMove) {
        if (vCurrentNbr >= 1) turn_page(-1, "Decrease");
    } else {
        vElapseTime = 0;
        IsGoingTo = "Same";
        vDirFrom = 0;
        vDirTo = 0;
    }
    UpdateIconsBtn();
}

void Pavo_Manager::turn_page(int step, const char* going_to) {
    vElapseTime = 0;
    IsGoingTo = going_to;
    UpdatePavoTable(false);
    vCurrentNbr += step;
    UpdatePavoTable(true);
    vDirFrom = step;
    vDirTo = 0;
    UpdateFloatingMenus();
}

// The strip never follows a drag beyond the first or the last page.
void Pavo_Manager::drag() {
    engine::Vec3 p = GetMousePosition();
    engine::Vec2 move;
    if (horizontal()) {
        vDiff = p.x - vOriginalPos.x;
        move = {vDiff * vScreenDimX, 0};
    } else {
        vDiff = p.y - vOriginalPos.y;
        move = {0, vDiff * vScreenDimY};
    }
    if (std::fabs(vDiff) >= vPrecisionMove) stop_current_tables();
    bool held = (vDiff > 0 && vCurrentNbr == 0) || (vDiff < 0 && vCurrentNbr == panel_count() - 1);
    if (!held) move_strip(GetMenuPos() * -1 + move * strip_speed);
}

// Eases linearly from where the released strip stood (the page it left plus
// the drag) to the current page.
void Pavo_Manager::snap() {
    vElapseTime += frame_time();
    if (vElapseTime >= vMenuSpeed) {
        vElapseTime = 0;
        IsGoingTo.clear();
        HandlingMenu("Selected");
        UpdateMenuPos();
        return;
    }
    float d = horizontal() ? vScreenDimX : vScreenDimY;
    float c = static_cast<float>(vCurrentNbr);
    float start = d * (static_cast<float>(vDirFrom) - c) + strip_speed * vDiff * d;
    float end = d * (static_cast<float>(vDirTo) - c);
    float along = engine::lerp(start, end, vElapseTime * (1 / vMenuSpeed));
    move_strip(horizontal() ? engine::Vec2{along, 0} : engine::Vec2{0, along});
}
