// A stand-in "City" for content folders that do not have one yet: streets of
// static blocks, traffic driving waypoint loops, money pickups and mission
// checkpoints as trigger volumes, a walking player, the follow camera and the
// progress store's per-frame pass.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace city_bench {

using json = nlohmann::json;

// The id doubles as the name. Other entries refer to objects by this id string, so changing one
// means changing each reference to it.
inline json object(std::string id, json position, json components, json children = json::array()) {
    return {{"id", id}, {"name", id}, {"position", position}, {"components", components}, {"children", children}};
}

// Builds the scene as one flat list of root objects; only the car routes have children. Positions
// come from the loop indices alone, so every call gives the same city.
inline json generated_city() {
    json objects = json::array();
    // Written out in full because object() has no tag key. With gravity off and no vertical
    // velocity, nothing here pulls the player down from height 1.
    objects.push_back({{"id", "player"}, {"name", "Player"}, {"tag", "Player"}, {"position", {0, 1, 0}},
                       {"components", {{{"class", "SphereCollider"}, {"radius", 0.5}},
                                       {{"class", "Rigidbody"}, {"use_gravity", false}, {"velocity", {1.5, 0, 1}}}}}});
    objects.push_back(object("traffic", {0, 0, 0}, {{{"class", "TrafficManager"}}}));
    objects.push_back(object("camera", {0, 5, -8},
                             {{{"class", "Camera"}}, {{"class", "FollowCamera"}, {"target", "player"}}}));
    // Each Text component gets an id of its own, such as money_text_c, distinct from its object's
    // id; the Save entry below names these component ids.
    for (const char* counter : {"money_text", "gem_text", "mission_text"})
        objects.push_back(object(counter, {0, 0, 0}, {{{"class", "Text"}, {"id", std::string(counter) + "_c"}}}));
    objects.push_back(object("no_reward_panel", {0, 0, 0}, json::array()));
    objects.push_back(object("marker", {0, 0, 0}, json::array()));
    objects.push_back(object("progress", {0, 0, 0},
                             {{{"class", "Save"}, {"money_text", "money_text_c"}, {"gem_text", "gem_text_c"},
                               {"mission_text", "mission_text_c"}, {"no_reward_panel", "no_reward_panel"},
                               {"mission_image", "marker"}}}));
    // A ten by ten grid, 20 apart: i = 37 lands at x 140, z 60. Blocks are 12 wide, leaving gaps
    // of 8, and centred at height 5 so that their 10 units of height start at 0.
    for (int i = 0; i < 100; ++i)
        objects.push_back(object("block" + std::to_string(i), {(i % 10) * 20, 5, (i / 10) * 20},
                                 {{{"class", "BoxCollider"}, {"size", {12, 10, 12}}}}));
    // Six to a row, shifted by 10 to fall in the gaps between blocks: i = 8 lands at x 50, z 30,
    // between blocks whose faces are at x 46 and 54.
    for (int i = 0; i < 30; ++i)
        objects.push_back(object("pickup" + std::to_string(i), {(i % 6) * 20 + 10, 1, (i / 6) * 20 + 10},
                                 {{{"class", "SphereCollider"}, {"is_trigger", true}, {"radius", 1}},
                                  {{"class", "money"}}}));
    // One row at z 190, beyond the last blocks, which end at z 186; the volumes begin at 188.
    for (int i = 0; i < 15; ++i)
        objects.push_back(object("checkpoint" + std::to_string(i), {i * 12 + 6, 1, 190},
                                 {{{"class", "BoxCollider"}, {"is_trigger", true}, {"size", {4, 4, 4}}},
                                  {{"class", "Checkpoint"}}}));
    for (int i = 0; i < 20; ++i) {
        const std::string car = "car" + std::to_string(i);
        // The row uses integer division before the conversion: car 13 starts at x 70, z 30.
        const float x = static_cast<float>(i % 10) * 20 + 10, z = static_cast<float>(i / 10) * 20 + 10;
        json corners = json::array(), waypoints = json::array();
        for (int c = 0; c < 4; ++c) {
            const std::string id = car + "_w" + std::to_string(c);
            // Corners 1 and 2 add 20 to x, corners 2 and 3 add 20 to z, so the four trace a
            // square. Car 13 gets (70, 30), (90, 30), (90, 50) and (70, 50).
            corners.push_back(object(id, {x + (c == 1 || c == 2 ? 20 : 0), 0, z + (c >= 2 ? 20 : 0)}, json::array()));
            waypoints.push_back(id);
        }
        // The route is a separate root rather than a child of the car, so the corners are not
        // carried along as the car moves.
        objects.push_back(object(car + "_route", {0, 0, 0}, json::array(), corners));
        objects.push_back(object(car, {x, 0.75, z},
                                 {{{"class", "AiVehicle"}, {"waypoints", waypoints}},
                                  {{"class", "BoxCollider"}, {"size", {2, 1.5, 4}}},
                                  {{"class", "Rigidbody"}, {"is_kinematic", true}, {"use_gravity", false}}}));
    }
    // A braced list made up only of string-keyed pairs becomes a JSON object, so the outer braces
    // are needed; without them this would be a two-element array.
    return {{"objects", objects}};
}

// Writes the stand-in as scenes/City.json of a content folder.
inline void write_generated_city(const std::filesystem::path& content) {
    // The stream does not create missing folders, so this comes first. An existing City.json is
    // overwritten.
    std::filesystem::create_directories(content / "scenes");
    std::ofstream(content / "scenes" / "City.json") << generated_city().dump(1);
}

}  // namespace city_bench
