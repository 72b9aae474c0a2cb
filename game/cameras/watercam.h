#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// Follows `trans` across the ground while keeping its own height.
class watercam : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> trans;

    void on_frame() override;
};
