#pragma once

#include "engine/core/behaviour.h"

// Sets the far clip plane of the camera beside it by the device's memory.
class CamFar : public engine::Behaviour {
public:
    int ram1 = 0;  // up to 1200 MB
    int ram2 = 0;  // up to 2500 MB
    int ram3 = 0;  // up to 3500 MB
    int ram4 = 0;  // more

    void on_wake() override;

    int far_for(int memory_mb) const;
};
