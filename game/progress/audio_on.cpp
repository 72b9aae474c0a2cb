/*
 * Looks the audio source up anew on each trigger entry instead of keeping a reference, and does
 * not test the collider's tag.
 */
#include "game/progress/audio_on.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"

void AudioON::on_trigger_enter(engine::Collider&) {
    engine::required_component<engine::AudioSource>(object(), "AudioON audio source").play();
}

static const engine::Registration<AudioON> registration("AudioON", [](auto&) {});
