// A one-shot spawner (scene data: inter): the first time the player comes
// within 20 units of the spawn point `qd` while armed (`aa`), it clones
// `myRoot` there. It never fires again in its life.
#pragma once

#include "engine/core/behaviour.h"

class OneShotSpawner : public engine::Behaviour {
public:
    static constexpr float trigger_distance = 20.0f;

    engine::Ref<engine::SceneObject> myRoot;  // the template to clone
    bool aa = false;                          // armed
    bool bb = true;                           // not yet spawned
    engine::Ref<engine::SceneObject> qd;      // the spawn point

    void on_frame() override;
};
