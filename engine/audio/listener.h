// The listener: the one global volume every source is heard through, a volume
// for each kind of sound under it, and the record of plays kept for tests and
// scripts.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound_kind.h"
#include "engine/core/world.h"

namespace engine {

class AudioListener : public Service {
public:
    explicit AudioListener(World&) {}

    float volume() const { return volume_; }
    void set_volume(float volume);  // clamped to 0..1
    float kind_volume(SoundKind kind) const { return kinds_[static_cast<std::size_t>(kind)]; }
    void set_kind_volume(SoundKind kind, float volume);  // clamped to 0..1
    // What a sound of that kind is heard at: the global volume times the kind's.
    float gain(SoundKind kind) const { return volume_ * kind_volume(kind); }

    void record_play(const std::string& clip);
    int play_count(std::string_view clip) const;
    int total_plays() const { return total_plays_; }

private:
    float volume_ = 1;
    std::array<float, sound_kind_count> kinds_{1, 1, 1};
    std::map<std::string, int, std::less<>> plays_;
    int total_plays_ = 0;
};

namespace audio {
float listener_volume(World& world);
void set_listener_volume(World& world, float volume);
}  // namespace audio

}  // namespace engine
