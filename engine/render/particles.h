// ParticleSystem: an effect that plays for `duration` seconds of game clock,
// or until stopped when it loops. Headless, nothing is drawn; plays are
// counted for tests and scripts. With `play_on_wake` it starts each time it is
// enabled.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    // Fields the scene sets.
    float duration = 1;
    bool loop = false;
    bool play_on_wake = true;

    void play();  // from the start, also when already playing
    void stop();
    bool is_playing() const;
    int play_count() const { return play_count_; }

    void on_enable() override;
    void on_disable() override;

private:
    double started_at_ = 0;  // game clock
    bool playing_ = false;
    int play_count_ = 0;
};

}  // namespace engine
