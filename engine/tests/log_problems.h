// The warnings and errors a world logged, one a line; the engine's info lines
// (a scene loaded) are fine.
#pragma once

#include <string>

#include "engine/core/world.h"

inline std::string problems(engine::World& world) {
    std::string out;
    for (const engine::LogLine& line : world.log().lines())
        if (line.level != engine::LogLevel::info) out += line.text + "\n";
    return out;
}
