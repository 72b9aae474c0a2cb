/*
 * Keeps volumes that are set within 0 to 1 and counts plays per clip and in total; the free
 * functions reach the world's own listener.
 */
#include "engine/audio/listener.h"

#include <algorithm>

namespace engine {

void AudioListener::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioListener::set_kind_volume(SoundKind kind, float volume) {
    kinds_[static_cast<std::size_t>(kind)] = std::clamp(volume, 0.0f, 1.0f);
}

void AudioListener::record_play(const std::string& clip) {
    ++plays_[clip];
    ++total_plays_;
}

int AudioListener::play_count(std::string_view clip) const {
    // Using find adds no entry for a clip never played, which counts as 0.
    auto it = plays_.find(clip);
    return it == plays_.end() ? 0 : it->second;
}

namespace audio {
float listener_volume(World& world) { return world.service<AudioListener>().volume(); }
void set_listener_volume(World& world, float volume) { world.service<AudioListener>().set_volume(volume); }
}  // namespace audio

}  // namespace engine
