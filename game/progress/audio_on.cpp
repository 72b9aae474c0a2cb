#include "game/progress/audio_on.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"

void AudioON::on_trigger_enter(engine::Collider&) {
    engine::Ref<engine::AudioSource> sound{"AudioON audio source"};
    sound = get_component<engine::AudioSource>();
    sound->play();
}

static const engine::Registration<AudioON> registration("AudioON", [](auto&) {});
