// CharacterInput: turns the move axes into the walking direction of the
// CharacterMovement on the same object. Disabling it stops the character.
//
// The axes are read through VirtualInput (the on-screen joystick, else the
// engine's input) and taken relative to the heading of `camera`, else of the
// main camera, else of the world (vertical along +z, horizontal along +x).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class CharacterInput : public Behaviour {
public:
    std::string horizontal_axis = "Horizontal";
    std::string vertical_axis = "Vertical";
    Ref<SceneObject> camera;  // optional: whose heading "forward" follows

    // The wanted horizontal direction now, of length at most 1.
    Vec3 direction() const;
    // The level direction the vertical axis walks along (the camera's
    // heading); the horizontal axis walks along its right.
    Vec3 heading_forward() const;
    // The jump button's operation.
    void jump();
};

}  // namespace engine
