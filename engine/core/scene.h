// Scene: a named set of root objects loaded from one scene file. The persistent
// scene holds the objects kept across scene loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_object.h"

namespace engine {

class Scene {
public:
    Scene(World& world, std::string name, bool persistent = false)
        : world_(world), name_(std::move(name)), persistent_(persistent) {}

    const std::string& name() const { return name_; }
    bool persistent() const { return persistent_; }
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    SceneObject* find_root(std::string_view name) const;

    // Adds a built, unattached object as a root and activates it.
    SceneObject& adopt(std::unique_ptr<SceneObject> root);

private:
    friend class World;
    friend class SceneObject;
    friend class SceneManager;

    World& world_;
    std::string name_;
    bool persistent_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
