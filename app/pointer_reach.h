// Where a player's finger goes to press a UI object, and whether it gets
// there: the centre of the object's screen rectangle must be on the screen
// and the UI's hit test (by drawing order) must hand the press to the object
// itself, as it does for a tap.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace quarnel {

struct PointerReach {
    engine::Vec2 point;   // the centre of the object's screen rectangle
    std::string problem;  // empty when a press there reaches the object
};

PointerReach reach_by_pointer(engine::World& world, engine::SceneObject& target);

// "(12.5, 40)"
std::string point_text(engine::Vec2 p);

}  // namespace quarnel
