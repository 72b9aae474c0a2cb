#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// The water view (scene data: watercam): follows `trans` across the ground
// while keeping its own height.
class FlatFollowCamera : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> trans;

    void on_frame() override;
};
