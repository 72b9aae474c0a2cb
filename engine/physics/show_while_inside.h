// ShowWhileInside: `target` shows while a collider whose object carries `tag`
// is inside the trigger volume on the same object, and is hidden from the
// first frame on otherwise: a prompt that belongs to a place. An empty tag
// lets anything in.
//
//   { "class": "ShowWhileInside", "tag": "Target", "target": "gymDoorButton" }
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class SceneObject;

class ShowWhileInside : public Behaviour {
public:
    std::string tag;
    Ref<SceneObject> target;

    void on_start() override;
    void on_trigger_enter(Collider& other) override;
    void on_trigger_exit(Collider& other) override;

private:
    bool counts(const Collider& other) const;
    int inside_ = 0;  // the tagged colliders in the volume
};

}  // namespace engine
