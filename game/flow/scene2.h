#pragma once

#include <string>

#include "engine/core/behaviour.h"

// The middle loading-bar screen: a second after it starts, it loads the next
// scene in the background.
class scene2 : public engine::Behaviour {
public:
    std::string levelName;

    void on_start() override;

private:
    engine::Routine load_next();
};
