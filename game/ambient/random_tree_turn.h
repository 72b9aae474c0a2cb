// A tree that faces a random way: each time it is enabled it turns about its
// own up axis by a random angle from 0 to 360 degrees and disables itself,
// so the next enabling turns it once more. Scene data knows it under three
// names: "rRotate_V1_Trees", "rRotate_V2_Trees" and "rRotate_V3_Trees".
#pragma once

#include "engine/core/behaviour.h"

class RandomTreeTurn : public engine::Behaviour {
public:
    // Disabling itself here keeps it from ever reaching its first frame, so
    // enabling is the one moment it turns.
    void on_enable() override { _Transform(); }

private:
    void _Transform();
};
