/*
 * Looks up the particle system on its own object and plays it at start.
 */
#include "game/ambient/particle_play.h"

#include "engine/core/registration.h"
#include "engine/render/particles.h"

void Particle_play::on_start() {
    ps = get_component<engine::ParticleSystem>();
    ps->play();
}

static const engine::Registration<Particle_play> registration("Particle_play", [](auto&) {});
