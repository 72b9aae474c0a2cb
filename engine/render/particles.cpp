/*
 * Works out an effect's playing state from the game clock without a per-frame update: play records
 * the start, and is_playing compares the elapsed time when asked. Registration offers the settings
 * and operations by name.
 */
#include "engine/render/particles.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace engine {

static const Registration<ParticleSystem> registration("ParticleSystem", [](auto& c) {
    c.field("duration", &ParticleSystem::duration);
    c.field("loop", &ParticleSystem::loop);
    c.field("play_on_wake", &ParticleSystem::play_on_wake);
    c.op("play", &ParticleSystem::play);
    c.op("stop", &ParticleSystem::stop);
    c.op(
        "is_playing", +[](ParticleSystem& p) { return p.is_playing(); });
    c.op(
        "play_count", +[](ParticleSystem& p) { return p.play_count(); });
});

void ParticleSystem::play() {
    if (!active_and_enabled()) {
        log().warning("ParticleSystem on '" + object().path() + "' cannot play: it is disabled or inactive");
        return;
    }
    playing_ = true;
    started_at_ = world().time().time_exact();
    ++play_count_;
}

void ParticleSystem::stop() { playing_ = false; }

bool ParticleSystem::is_playing() const {
    // playing_ stays true after a non-looping effect runs out; only stop clears it. Started at 5
    // with a duration of 1, the effect counts as playing until just before 6.
    return playing_ && (loop || world().time().time_exact() - started_at_ < duration);
}

void ParticleSystem::on_enable() {
    if (play_on_wake) play();
}

void ParticleSystem::on_disable() { stop(); }

}  // namespace engine
