// Turns its object towards a target after every frame: gradually, at a rate
// of `damping` per second, or at once.
#pragma once

#include "engine/core/behaviour.h"

class LookAtTargetController : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Target;  // faced through its transform
    bool smooth = true;
    float damping = 6.0f;

    void on_after_frame() override;
};
