// Seating the player character on a horse or in a vehicle, and putting it
// down again. A seated person rides along as a child of the seat: its body is
// kinematic and still, its CharacterInput is off, and the colliders of its own
// object stop taking part (it stands in no volume and blocks nothing), while
// those of its children, such as its trigger object, go on meeting the world.
#pragma once

#include "engine/core/math.h"

namespace engine {

class SceneObject;

void seat_person(SceneObject& person, SceneObject& seat);
// Stands the person at `place`, facing the horizontal part of `facing`, and
// gives it back its body, colliders and input.
void unseat_person(SceneObject& person, Vec3 place, Vec3 facing);

}  // namespace engine
