// Owns the world a play runs in. A restart tears the world down first, so
// that its components are destroyed and its settings store is flushed and
// written, then builds a new one on the same content and data folders and
// seed and asks it to load a scene, as a relaunch of the program would. A
// world given no data folder keeps its files in a temporary one that goes
// with it, so only a world with a data folder carries progress over.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace quarnel {

class WorldHost {
public:
    // `prepare` runs on every new world before its scene is asked for (a log sink, say).
    explicit WorldHost(engine::WorldConfig config, std::function<void(engine::World&)> prepare = {});

    engine::World& world() { return *world_; }
    // The scene loads at the start of the world's next frame.
    engine::World& restart(const std::string& scene);
    int restarts() const { return restarts_; }

private:
    engine::WorldConfig config_;
    std::function<void(engine::World&)> prepare_;
    std::unique_ptr<engine::World> world_;
    int restarts_ = 0;
};

}  // namespace quarnel
