#pragma once

#include "engine/core/behaviour.h"

// Tidies every furnishing display of the loaded scenes.
class CleanUpAll : public engine::Behaviour {
public:
    void CleanupScene();
};
