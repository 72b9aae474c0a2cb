// What the loaded scenes of a world hold, for `quarnel stats`: objects (and
// how many are active), components by class, and colliders by kind, split
// into triggers and solids and into static ones and those on a rigid body.
#pragma once

#include <map>
#include <ostream>
#include <string>

namespace engine {
class World;
}

namespace quarnel {

struct SceneStats {
    struct Colliders {
        int all = 0, triggers = 0, on_body = 0;
    };
    int objects = 0;
    int active = 0;
    std::map<std::string, int> components;       // by class, of every object, active or not
    std::map<std::string, Colliders> colliders;  // by class
};

SceneStats count_scenes(const engine::World& world);

void print_stats(const SceneStats& stats, std::ostream& out);

}  // namespace quarnel
