#include "game/menukit/pavo_cell.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/scene_object.h"

static const engine::Registration<Pavo_Cell> registration("Pavo_Cell", [](auto& c) {
    c.field("IsSelected", &Pavo_Cell::IsSelected);
    c.field("SelectedObj", &Pavo_Cell::SelectedObj);
    c.op("SelectCell", &Pavo_Cell::SelectCell);
    c.op("UnSelectCell", &Pavo_Cell::UnSelectCell);
});

// A cell that starts selected is left as the scene built it.
void Pavo_Cell::on_start() {
    if (!IsSelected) UnSelectCell();
}

void Pavo_Cell::UnSelectCell() {
    if (SelectedObj) SelectedObj->set_active(false);
    object().set_as_first_sibling();
}

void Pavo_Cell::SelectCell() {
    engine::SceneObject& parent = engine::required(object().parent(), "Pavo_Cell parent");
    // Collected before any of them moves, so each is unselected once.
    for (Pavo_Cell* cell : parent.get_components_in_children<Pavo_Cell>()) cell->UnSelectCell();
    object().set_as_last_sibling();
    if (SelectedObj) SelectedObj->set_active(true);
}
