// Graphic: what UI images and texts share: a colour and whether the pointer
// can hit them.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color;
    bool raycast_target = true;
};

}  // namespace engine
