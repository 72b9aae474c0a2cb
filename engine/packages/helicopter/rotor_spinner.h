// RotorSpinner: turns the rotor, a child of its object, about its own `axis`
// at `speed` degrees per second of game clock while enabled. An empty rotor
// spins the first child.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class RotorSpinner : public Behaviour {
public:
    Ref<SceneObject> rotor;
    float speed = 1200;
    Vec3 axis = Vec3::up();

    void on_frame() override;
};

}  // namespace engine
