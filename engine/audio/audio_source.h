// AudioSource: plays one clip. Headless, nothing is heard; plays are counted
// so tests and scripts can read them. A clip lasts `clip_seconds` of real
// time (the time scale does not stretch sound; the pause screen mutes through
// the listener volume instead). A looping clip plays until stopped.
//
// A disabled source, or one on an inactive object, does not play: play() is
// ignored with a log line, and disabling a playing source stops it. With
// `play_on_wake` the clip starts each time the source is enabled.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_kind.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    // Fields the scene sets.
    std::string clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool play_on_wake = true;
    float clip_seconds = 1;
    SoundKind kind = SoundKind::effects;  // whose volume it is heard at

    void play();  // from the start, also when already playing
    void stop();
    bool is_playing() const;
    int play_count() const { return play_count_; }
    // The volume after its kind's and the listener's: what would reach the speakers.
    float heard_volume() const;

    // The enabled sources on active objects, kept as they are enabled and
    // disabled, so that the mixer never walks the whole world; in no fixed order.
    static const std::vector<AudioSource*>& all(const World& world);

    void on_enable() override;
    void on_disable() override;

private:
    std::size_t listed_at_ = 0;  // its place in all(), while enabled
    double started_at_ = 0;      // unscaled clock
    bool playing_ = false;
    int play_count_ = 0;
};

}  // namespace engine
