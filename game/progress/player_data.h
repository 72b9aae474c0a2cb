#pragma once

#include <optional>
#include <string>

// The player's place in the world as the save file holds it: a position, a
// heading (yaw in degrees) and the level the player came through.
struct PlayerData {
    float x = 0, y = 0, z = 0, r = 0;
    std::optional<std::string> l;  // absent is written as the null object
};
