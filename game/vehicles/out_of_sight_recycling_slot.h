// A recycling slot (scene data: Destry2) for things that should vanish and
// come back only while out of sight. Its instance is removed while myRoot is
// farther than 30 units from the player and cloned back at myRoot once the
// slot is nearer, both only while myBody is seen by no camera. The traffic
// counts are left alone.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
}

class OutOfSightRecyclingSlot : public engine::Behaviour {
private:
    float clearDistance = 30;

public:
    engine::Ref<engine::SceneObject> myRoot;  // the object template
    engine::Ref<engine::Renderer> myBody;

private:
    engine::Ref<engine::SceneObject> ob{"Destry2.ob"};  // the live instance

public:
    int ind = 0;  // 0: the live instance exists; 1: removed

    void on_start() override;
    void on_frame() override;
};
