// The closing summary of a demo run: the player's progress and where it is kept.
#pragma once

#include <ostream>

namespace engine {
class World;
}

namespace quarnel {

// `stored`: the progress store holds what the game holds; otherwise the
// summary says that what it shows was not stored.
void write_demo_summary(engine::World& world, bool stored, std::ostream& out);

}  // namespace quarnel
