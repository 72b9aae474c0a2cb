// KeyToggle: each press of `key` hides `target` when it shows and shows it
// when it is hidden; a developer's readout stays off a player's screen until
// asked for.
//
//   { "class": "KeyToggle", "key": "f3", "target": "frameTime" }
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

class KeyToggle : public Behaviour {
public:
    std::string key;
    Ref<SceneObject> target;

    void on_frame() override;
};

}  // namespace engine
