// The listener: the one global volume every source is heard through, and the
// record of plays kept for tests and scripts.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

class AudioListener : public Service {
public:
    explicit AudioListener(World&) {}

    float volume() const { return volume_; }
    void set_volume(float volume);  // clamped to 0..1

    void record_play(const std::string& clip);
    int play_count(std::string_view clip) const;
    int total_plays() const { return total_plays_; }

private:
    float volume_ = 1;
    std::map<std::string, int, std::less<>> plays_;
    int total_plays_ = 0;
};

namespace audio {
float listener_volume(World& world);
void set_listener_volume(World& world, float volume);
}  // namespace audio

}  // namespace engine
