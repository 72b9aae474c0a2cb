#include "engine/audio/listener.h"

namespace engine {

void AudioListener::set_volume(float volume) { volume_ = volume; }
void AudioListener::record_play(const std::string&) {}
int AudioListener::play_count(std::string_view) const { return 0; }

namespace audio {
float listener_volume(World& world) { return world.service<AudioListener>().volume(); }
void set_listener_volume(World& world, float volume) { world.service<AudioListener>().set_volume(volume); }
}  // namespace audio

}  // namespace engine
