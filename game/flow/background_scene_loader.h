#pragma once

#include <string>

#include "engine/core/behaviour.h"

// The middle loading-bar screen (scene data: scene2): a second after it
// starts, it loads the next scene in the background.
class BackgroundSceneLoader : public engine::Behaviour {
public:
    std::string levelName;

    void on_start() override;

private:
    engine::Routine load_next();
};
