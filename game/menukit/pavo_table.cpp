/*
 * Lets the primary pointer drag a block of menu content. Enter and exit events keep vIsAbove
 * current, and a press while it is set records where the pointer and the content were. Until the
 * release, each frame works out the content's place from those two records, not from the previous
 * frame, so rounding does not build up. A drag past a small threshold also tells the page manager
 * to stop its swipe.
 */
#include "game/menukit/pavo_table.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_layout.h"
#include "game/menukit/pavo_manager.h"

static const engine::Registration<Pavo_Table> registration("Pavo_Table", [](auto& c) {
    c.field("vScrollType", &Pavo_Table::vScrollType);
    c.op("StopMoving", &Pavo_Table::StopMoving);
});

namespace {
constexpr float content_speed = 3;  // content travel per pointer travel, scaled by the screen
}

void Pavo_Table::on_start() {
    vIsAbove = false;
    object().add_component<engine::Button>();
    if (engine::SceneObject* canvas = world().find("Canvas")) vPavoManager = canvas->get_component<Pavo_Manager>();
    vOriginalObjPos = transform().local_position();
    vMainObj = object();
}

void Pavo_Table::OnPointerEnter(const engine::PointerEvent&) { vIsAbove = true; }

void Pavo_Table::OnPointerExit(const engine::PointerEvent&) { vIsAbove = false; }

void Pavo_Table::StopMoving() { IsMovingMenu = false; }

void Pavo_Table::on_frame() {
    const engine::Input& input = world().input();
    // The hover test applies only to the press, so a drag goes on when the pointer leaves the
    // block.
    if (input.pointer_button_down(0) && vIsAbove) {
        vOriginalPos = Pavo_Manager::GetMousePosition();
        vOriginalObjPos = transform().local_position();
        IsMovingMenu = true;
        // A content resting at 0 takes its bound anew at each press.
        if (vStartPos == 0) {
            engine::Vec3 local = vMainObj->transform().local_position();
            vStartPos = vScrollType == Pavo_ScrollType::Vertical ? local.y : local.x;
        }
    } else if (input.pointer_button_up(0)) {
        IsMovingMenu = false;
        return;
    }
    if (IsMovingMenu) follow();
}

void Pavo_Table::follow() {
    engine::Vec3 p = Pavo_Manager::GetMousePosition();
    const engine::Screen& screen = world().service<engine::Screen>();
    engine::Vec3 local = vMainObj->transform().local_position();
    engine::Vec2 size = engine::required_component<engine::RectLayout>(*vMainObj, "RectLayout of a table").size_delta();
    engine::Vec3 target = vOriginalObjPos;
    float c = 0;
    if (vScrollType == Pavo_ScrollType::Horizontal) {
        vDiff = p.x - vOriginalPos.x;
        c = local.x;
        vLenght = size.x;
        target.x += vDiff * static_cast<float>(screen.width()) * content_speed;
    } else {
        // None comes here too and can stop the page swipe, though the scroll type test below keeps
        // it in place.
        vDiff = p.y - vOriginalPos.y;
        c = local.y;
        vLenght = size.y;
        target.y += vDiff * static_cast<float>(screen.height()) * content_speed;
    }
    if (std::fabs(vDiff) >= vPrecisionMove) vPavoManager->StopMoving();

    // The bounds test reads the place before the move and the clamp keeps the
    // result inside, so a table whose bounds cross never moves.
    float upper = static_cast<float>(screen.height()) - vLenght;
    // With a height of 1000 and a length of 700, upper is 300, so a start of 0 lets y run from 0
    // to 300. A length of 1200 makes upper -200, and every c is then below 0 or above -200.
    if (vScrollType != Pavo_ScrollType::Vertical || c < vStartPos || c > upper) return;
    if (target.y < vStartPos) target.y = vStartPos;
    if (target.y > upper) target.y = upper;
    vMainObj->transform().set_local_position(target);
}
