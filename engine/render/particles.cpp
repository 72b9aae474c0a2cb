#include "engine/render/particles.h"

namespace engine {

void ParticleSystem::play() {}
void ParticleSystem::stop() {}
bool ParticleSystem::is_playing() const { return false; }
void ParticleSystem::on_enable() {}
void ParticleSystem::on_disable() {}

}  // namespace engine
