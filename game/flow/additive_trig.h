#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

// A probe that meets the streaming zones: still for its first second, then it
// follows the camera's position and yaw.
class AdditiveTrig : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> Camera;

    void on_frame() override;

private:
    float time = 0;
};
