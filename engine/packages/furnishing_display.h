// An interior-furnishing display: furniture laid out in a room, with the mesh
// objects that draw it, the objects that hold its colliders, and auxiliary
// objects used while laying it out. Its clean-up regroups the meshes under a
// child "Meshes" and the colliders under a child "Colliders", keeping their
// places, and removes the auxiliary objects. Running it again changes nothing.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class FurnishingDisplay : public Behaviour {
public:
    std::vector<Ref<SceneObject>> meshes;
    std::vector<Ref<SceneObject>> colliders;
    std::vector<Ref<SceneObject>> auxiliaries;

    void clean_up();

private:
    SceneObject& group(const char* name);
    int regroup(std::vector<Ref<SceneObject>>& objects, SceneObject& into);
};

}  // namespace engine
