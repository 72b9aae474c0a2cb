// ParticleSystem: an effect that plays for `duration` seconds of game clock,
// or until stopped when it loops. Plays are counted for tests and scripts.
// With `play_on_wake` it starts each time it is enabled.
//
// Each play throws `count` particles (none by default) from the object's
// position: small boxes of `color`, `size` across, flying out at up to
// `speed` in random directions of the upper half (up_bias of them straight
// up, the rest sideways), falling under `gravity` and shrinking away over
// `lifetime` seconds. They are child objects with a Renderer, so every
// picture of the world draws them; they go with the object. The directions
// are the same for the same play of the same system, so a run is
// reproducible.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"

namespace engine {

class Renderer;

class ParticleSystem : public Behaviour {
public:
    // Fields the scene sets.
    float duration = 1;
    bool loop = false;
    bool play_on_wake = true;
    int count = 0;
    float speed = 5;       // units per second, the fastest
    float up_bias = 0.5f;  // 0 flat out, 1 straight up
    float size = 0.15f;    // units
    Color color{1, 1, 1, 1};
    float gravity = 9.81f;  // units per second per second
    float lifetime = 0.8f;  // seconds

    void play();  // from the start, also when already playing
    void stop();
    bool is_playing() const;
    int play_count() const { return play_count_; }
    // Particles in flight now.
    std::size_t live_particles() const { return particles_.size(); }

    void on_enable() override;
    void on_disable() override;
    void on_frame() override;

private:
    struct Particle {
        Ref<Renderer> look;
        Vec3 velocity;
        float age = 0;
    };

    void throw_particles();
    void clear_particles();

    double started_at_ = 0;  // game clock
    bool playing_ = false;
    int play_count_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace engine
