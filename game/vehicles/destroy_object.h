// DestroyObject: a recycling slot. It keeps one live instance cloned from
// myRoot, removes it while the player is farther than clearDistance, and
// clones it back where it was, one unit higher, once the player is nearer
// again. Slots marked human or vehicle keep the traffic manager's live counts
// in step. The call panel moves or replaces the instances of the player's own
// vehicles through ob, myRoot and ind.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class DestroyObject : public engine::Behaviour {
public:
    float clearDistance = 200;
    engine::Ref<engine::SceneObject> myRoot;  // the object template
    int ind = 0;                              // 0: the live instance exists; 1: removed
    engine::Ref<engine::SceneObject> ob;      // the live instance
    engine::Ref<engine::SceneObject> pos;     // follows ob; distances are measured from it
    bool human = false;
    bool vehicle = false;

    void on_start() override;
    void on_frame() override;

private:
    void remove();
    void bring_back();
    void count_live(int change) const;

    // Where the instance comes back. Kept by the slot rather than written
    // into myRoot: slots of one kind share their template, and each must bring
    // back its own instance at its own place.
    engine::Vec3 return_position;
    engine::Quat return_rotation;
};
