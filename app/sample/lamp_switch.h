// LampSwitch: the sample scene's clickable thing. Each click turns its lamp
// object on or off.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/scene_object.h"

namespace quarnel {

class LampSwitch : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> lamp;
    int clicks = 0;

    void click();
};

}  // namespace quarnel
