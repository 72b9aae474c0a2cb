// HorseControl: on the volume at the horse; shows the mount button while the
// player character is inside.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

class HorseControl : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> sit;  // the mount button

    void on_start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
};
