// Scene and template files: JSON under the content folder.
//
//   { "objects": [ { "id": "player", "name": "Player", "tag": "Target",
//                    "layer": 0, "active": true,
//                    "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//                    "components": [ { "class": "Point", "id": "counter", "point": 0,
//                                      "text": "counterText" } ],
//                    "children": [ ... ] } ] }
//
// A template file holds one object in the same form. A component names its
// class and gives field values by field name; "id" and "enabled" are reserved.
// A reference field names an object id, a component id, or "template:Path".
// A file may begin with a "generated" key, a text saying how it was made; it
// is not read.
//
// An object with a "template" key is an instance of that template, with its
// own keys laid over the template's object:
//
//   { "template": "City/Building", "name": "Bakery", "position": [40, 20, 12],
//     "scale": [12, 9, 16],
//     "components": [ { "class": "Renderer", "color": [0.8, 0.6, 0.4, 1] } ],
//     "children": [ { "name": "Roof", "active": false } ] }
//
// name, tag, layer, active, position, rotation and scale replace the
// template's. Each entry of "components" sets fields of the template's first
// component of its class that no earlier entry took, or adds a component when
// none is left; each entry of "children" is laid the same way over the
// template's first child of its name, or adds a child. The instance's "id"
// names it in the file; ids inside the template belong to each instance
// alone (a reference inside an instance looks among them first, then in the
// file), and an override may not add one.
//
// What one file builds is bounded, so that a few small templates placing each
// other can neither take all memory nor the stack: at most scene_object_limit
// objects (some forty times the bundled city), templates placed inside
// templates at most template_depth_limit deep, and objects nested (children
// and instances alike) at most object_depth_limit deep. Past a limit the
// build fails naming the template being placed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/value.h"

namespace engine {

inline constexpr int scene_object_limit = 100000;
inline constexpr int template_depth_limit = 32;
inline constexpr int object_depth_limit = 128;

class SceneFile {
public:
    // Throws DataError naming the file, line and column of a JSON fault.
    static std::shared_ptr<const SceneFile> read(const std::filesystem::path& file);
    static std::shared_ptr<const SceneFile> parse(std::string_view text, std::string source);
    ~SceneFile();

    // Creates the objects inactive and unattached, with their fields set.
    // Throws DataError naming the file and object path of a fault.
    std::vector<std::unique_ptr<SceneObject>> build(World& world) const;
    // Every fault of the file, one line each, without stopping at the first.
    std::vector<std::string> check(World& world) const;

    const std::string& source() const { return source_; }

    struct Data;
    const Data& data() const { return *data_; }

private:
    SceneFile(std::unique_ptr<Data> data, std::string source);
    std::unique_ptr<Data> data_;
    std::string source_;
};

// A value written as JSON ("3", "[1, 2, 3]", "\"text\""); throws DataError.
Value parse_value(std::string_view text);

}  // namespace engine
