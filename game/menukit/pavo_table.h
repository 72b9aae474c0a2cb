// Pavo_Table: a block of UI content on a page of the sliding menu that the
// primary pointer drags. Any table that sees a drag of its own takes the
// gesture from the page swipe; only vertical tables move, between the lower
// bound taken at a press and the screen height minus their length.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/pointer_events.h"
#include "game/menukit/pavo_types.h"

class Pavo_Manager;

class Pavo_Table : public engine::Behaviour, public engine::PointerHandler {
public:
    Pavo_ScrollType vScrollType = Pavo_ScrollType::None;
    bool IsMovingMenu = false;  // following the pointer; the manager clears it

    void on_start() override;
    void on_frame() override;

    void OnPointerEnter(const engine::PointerEvent& eventData);
    void OnPointerExit(const engine::PointerEvent& eventData);
    void StopMoving();

    void on_pointer_enter(const engine::PointerEvent& e) override { OnPointerEnter(e); }
    void on_pointer_exit(const engine::PointerEvent& e) override { OnPointerExit(e); }

private:
    void follow();

    engine::Vec3 vOriginalPos;
    engine::Vec3 vOriginalObjPos;
    float vStartPos = 0;  // lower bound; 0 until taken
    engine::Ref<engine::SceneObject> vMainObj{"Pavo_Table.vMainObj"};
    float vDiff = 0;
    engine::Ref<Pavo_Manager> vPavoManager{"Pavo_Table.vPavoManager"};
    float vPrecisionMove = 0.002f;
    float vLenght = 0;
    bool vIsAbove = false;
};
