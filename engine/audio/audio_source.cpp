/*
 * Playback is a flag and a start time, with no work done per frame. Starting a clip stamps the
 * unscaled clock and records the play with the world's listener; whether it still sounds is worked
 * out when asked. Enabling and disabling also keep the world's list of sources in step.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/listener.h"
#include "engine/core/enabled_list.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace engine {

static const Registration<AudioSource> registration("AudioSource", [](auto& c) {
    c.field("clip", &AudioSource::clip);
    c.field("volume", &AudioSource::volume);
    c.field("loop", &AudioSource::loop);
    c.field("play_on_wake", &AudioSource::play_on_wake);
    c.field("clip_seconds", &AudioSource::clip_seconds);
    c.field("kind", &AudioSource::kind);
    c.op("play", &AudioSource::play);
    c.op("stop", &AudioSource::stop);
    c.op(
        "is_playing", +[](AudioSource& s) { return s.is_playing(); });
    c.op(
        "play_count", +[](AudioSource& s) { return s.play_count(); });
});

void AudioSource::play() {
    if (!active_and_enabled()) {
        log().warning("AudioSource on '" + object().path() + "' cannot play '" + clip +
                      "': it is disabled or inactive");
        return;
    }
    playing_ = true;
    started_at_ = world().time().unscaled_time_exact();
    ++play_count_;
    world().service<AudioListener>().record_play(clip);
}

void AudioSource::stop() { playing_ = false; }

bool AudioSource::is_playing() const {
    // Nothing clears playing_ when a clip runs out; the elapsed time decides. Started at 10.0 with
    // clip_seconds 1, it plays at 10.9 but not at 11.0.
    return playing_ && (loop || world().time().unscaled_time_exact() - started_at_ < clip_seconds);
}

float AudioSource::heard_volume() const {
    if (!is_playing()) return 0;
    return std::clamp(volume, 0.0f, 1.0f) * world().service<AudioListener>().gain(kind);
}

const std::vector<AudioSource*>& AudioSource::all(const World& world) { return EnabledList<AudioSource>::of(world); }

void AudioSource::on_enable() {
    EnabledList<AudioSource>::add(world(), *this, listed_at_);
    if (play_on_wake) play();
}

void AudioSource::on_disable() {
    EnabledList<AudioSource>::remove(world(), *this, listed_at_);
    // Without this, a looping source would still report itself as playing while disabled.
    stop();
}

}  // namespace engine
