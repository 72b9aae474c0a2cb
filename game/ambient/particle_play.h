// Starts the particle effect on its object before the first frame.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class ParticleSystem;
}

class Particle_play : public engine::Behaviour {
public:
    void on_start() override;

private:
    engine::Ref<engine::ParticleSystem> ps{"Particle_play.ps"};  // on this object
};
