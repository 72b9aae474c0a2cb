// Pavo_Cell: a selectable item. Selecting it unselects every cell under the
// same parent, draws it over its siblings and shows its highlight.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class Pavo_Cell : public engine::Behaviour {
public:
    bool IsSelected = false;                       // read once, at start
    engine::Ref<engine::SceneObject> SelectedObj;  // the highlight; may be unset

    void on_start() override;

    void SelectCell();
    void UnSelectCell();
};
