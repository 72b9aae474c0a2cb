// The closing summary of a demo run: the player's progress and where it is kept.
#pragma once

#include <ostream>

namespace engine {
class World;
}

namespace quarnel {

void write_demo_summary(engine::World& world, std::ostream& out);

}  // namespace quarnel
