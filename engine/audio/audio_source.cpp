#include "engine/audio/audio_source.h"

namespace engine {

void AudioSource::play() {}
void AudioSource::stop() {}
bool AudioSource::is_playing() const { return false; }
float AudioSource::heard_volume() const { return 0; }
void AudioSource::on_enable() {}
void AudioSource::on_disable() {}

}  // namespace engine
