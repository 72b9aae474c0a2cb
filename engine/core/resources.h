// The resource store: object templates by path ("Ostrel/Pavo_Navbar" is
// "<content>/templates/Ostrel/Pavo_Navbar.json"), built once and cloned.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

class World;
class SceneObject;
class SceneFile;

class Resources {
public:
    explicit Resources(World& world);
    ~Resources();

    // The stored template, never active itself; null (and a log line) when missing.
    SceneObject* find(std::string_view path);
    // A clone of the template; null (and a log line) when missing.
    SceneObject* instantiate(std::string_view path, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
    // The template's file as read, for scene files that place instances of
    // it; throws DataError when there is none or it cannot be read.
    const SceneFile& file(std::string_view path);

private:
    World& world_;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<const SceneFile>, std::less<>> files_;
    // Templates being built: one that refers to itself, directly or through
    // others, is refused instead of being built without end.
    std::set<std::string, std::less<>> building_;
};

}  // namespace engine
