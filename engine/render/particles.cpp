/*
 * Throws a burst of small child objects on each play and carries them through the air until they
 * shrink away. play() starts the clock, counts the play and fills particles_; on_frame() then
 * ages, moves and removes the entries, whether or not the system still counts as playing. Stopping
 * therefore leaves particles in flight, while disabling destroys them.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"

namespace engine {

static const Registration<ParticleSystem> registration("ParticleSystem", [](auto& c) {
    c.field("duration", &ParticleSystem::duration);
    c.field("loop", &ParticleSystem::loop);
    c.field("play_on_wake", &ParticleSystem::play_on_wake);
    c.field("count", &ParticleSystem::count);
    c.field("speed", &ParticleSystem::speed);
    c.field("up_bias", &ParticleSystem::up_bias);
    c.field("size", &ParticleSystem::size);
    c.field("color", &ParticleSystem::color);
    c.field("gravity", &ParticleSystem::gravity);
    c.field("lifetime", &ParticleSystem::lifetime);
    c.op("play", &ParticleSystem::play);
    c.op("stop", &ParticleSystem::stop);
    c.op(
        "is_playing", +[](ParticleSystem& p) { return p.is_playing(); });
    c.op(
        "play_count", +[](ParticleSystem& p) { return p.play_count(); });
    c.op(
        "live_particles", +[](ParticleSystem& p) { return static_cast<int>(p.live_particles()); });
});

void ParticleSystem::play() {
    if (!active_and_enabled()) {
        log().warning("ParticleSystem on '" + object().path() + "' cannot play: it is disabled or inactive");
        return;
    }
    playing_ = true;
    started_at_ = world().time().time_exact();
    ++play_count_;
    throw_particles();
}

void ParticleSystem::stop() { playing_ = false; }

bool ParticleSystem::is_playing() const {
    // Nothing clears playing_ when the time runs out: a system that doesn't loop simply stops
    // reporting true once the clock has moved on by duration.
    return playing_ && (loop || world().time().time_exact() - started_at_ < duration);
}

void ParticleSystem::on_enable() {
    if (play_on_wake) play();
}

void ParticleSystem::on_disable() {
    stop();
    clear_particles();
}

void ParticleSystem::throw_particles() {
    // The play number alone picks the seed, so play_count_ must be raised before this runs: the
    // first play gives 7919 + 17 = 7936. Adding or reordering draws below changes the whole burst.
    Random random(static_cast<std::uint64_t>(play_count_) * 7919u + 17u);
    const Vec3 from = transform().position();
    for (int k = 0; k < count; ++k) {
        SceneObject& o = world().create_object("Particle");
        o.set_parent(&object());
        o.transform().set_position(from);
        Renderer& look = o.add_component<Renderer>();
        look.size = Vec3::one() * size;
        look.color = color;
        const float around = random.range(0.0f, 360.0f) * deg_to_rad;
        const float up = up_bias + (1 - up_bias) * random.value();
        // Gives the direction length 1: with up 0.75, out is sqrt(1 - 0.5625), about 0.66. The max
        // keeps a negative number out of the root.
        const float out = std::sqrt(std::max(0.0f, 1 - up * up));
        const Vec3 direction{std::cos(around) * out, up, std::sin(around) * out};
        particles_.push_back({look, direction * (speed * random.range(0.4f, 1.0f)), 0});
    }
}

void ParticleSystem::on_frame() {
    if (particles_.empty()) return;
    const float dt = frame_time();
    std::erase_if(particles_, [&](Particle& p) {
        Renderer* look = p.look.try_get();
        if (!look) return true;
        p.age += dt;
        // Tested before the shrink below, so the size stays above zero and a lifetime of 0 ends
        // here without a division.
        if (p.age >= lifetime) {
            world().destroy(look->object());
            return true;
        }
        p.velocity.y -= gravity * dt;
        Transform& t = look->transform();
        t.set_position(t.position() + p.velocity * dt);
        look->size = Vec3::one() * (size * (1 - p.age / lifetime));
        return false;
    });
}

void ParticleSystem::clear_particles() {
    for (Particle& p : particles_)
        if (Renderer* look = p.look.try_get()) world().destroy(look->object());
    particles_.clear();
}

}  // namespace engine
