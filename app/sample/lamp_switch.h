// LampSwitch: the sample scene's switch. Each toggle, usually bound to a
// button, turns its lamp object on or off.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"

namespace quarnel {

class LampSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> lamp;
    int toggles = 0;

    void toggle();
};

}  // namespace quarnel
