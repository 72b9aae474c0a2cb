/*
 * Each frame, matches the world's audio sources to OpenAL sources and brings their gain, pitch and
 * place up to date, starting or stopping them as needed. update() places the listener, carries
 * voices over into a new map, lets the sounds of vanished sources play out and ends with the
 * button click. Samples are made once per name and shared through buffers. Both openers make a
 * context current before the constructor runs, and it lives until the destructor has deleted the
 * sources and buffers.
 */
#include "app/sound/sound_mixer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/audio/audio_source.h"
#include "engine/audio/listener.h"
#include "engine/core/world.h"
#include "engine/packages/vehicles/drivable_vehicle.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_events.h"

namespace quarnel::sound {

namespace {

// Playback pitch runs from 0.7 at a standstill to 0.7 + 1.3 = 2.0 at full speed; half speed gives
// 1.35.
constexpr float slowest_pitch = 0.7f, pitch_range = 1.3f;
constexpr float walking_speed = 1.5f;  // units a second at which footsteps are heard in full
constexpr float click_volume = 0.5f;

// The engine's space is left-handed (+z forward), OpenAL's right-handed.
void to_al(engine::Vec3 v, ALfloat out[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

// The share of its top speed at which the first driven vehicle moves, or 0 without one. Reversing
// counts too: -10 of 40 gives 0.25.
float driven_speed_share(engine::World& world) {
    for (const auto* vehicle : world.find_components<engine::DrivableVehicle>())
        if (vehicle->driven() && vehicle->max_speed > 0)
            return std::clamp(std::abs(vehicle->speed()) / vehicle->max_speed, 0.0f, 1.0f);
    return 0;
}

// The gain matters because a muted sound keeps running at gain 0. The starting values stand for
// silence should a query write nothing.
bool plays_aloud(unsigned source) {
    ALint state = AL_STOPPED;
    ALfloat gain = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    alGetSourcef(source, AL_GAIN, &gain);
    return state == AL_PLAYING && gain > 0;
}

}  // namespace

struct SoundMixer::Device {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;  // loopback only

    ~Device() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<SoundMixer> SoundMixer::open_speakers(std::string& why) {
    auto d = std::make_unique<Device>();
    d->device = alcOpenDevice(nullptr);
    if (!d->device) {
        why = "no audio output device opens";
        return nullptr;
    }
    d->context = alcCreateContext(d->device, nullptr);
    if (!d->context || !alcMakeContextCurrent(d->context)) {
        why = "the audio device refuses a context";
        return nullptr;
    }
    return std::unique_ptr<SoundMixer>(new SoundMixer(std::move(d)));
}

std::unique_ptr<SoundMixer> SoundMixer::open_loopback() {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback"))
        throw std::runtime_error("OpenAL has no loopback device (ALC_SOFT_loopback)");
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto d = std::make_unique<Device>();
    d->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    d->device = open ? open(nullptr) : nullptr;
    if (!d->device || !d->render) throw std::runtime_error("OpenAL's loopback device does not open");
    // Key and value pairs ended by 0. They fix the sample format that render() sizes its buffer
    // for, so both must change together.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 loopback_rate,
                                 0};
    d->context = alcCreateContext(d->device, attributes);
    if (!d->context || !alcMakeContextCurrent(d->context))
        throw std::runtime_error("OpenAL's loopback device refuses 16-bit stereo");
    return std::unique_ptr<SoundMixer>(new SoundMixer(std::move(d)));
}

SoundMixer::SoundMixer(std::unique_ptr<Device> device) : device_(std::move(device)) {
    // Within a clip's reach the volume is full, and beyond it falls off with distance: at the
    // default rolloff a reach of 6 gives half the gain at 12 units.
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alGenSources(1, &click_source_);
    alSourcei(click_source_, AL_SOURCE_RELATIVE, AL_TRUE);
}

SoundMixer::~SoundMixer() {
    // Sources go before buffers, since OpenAL will not delete a buffer that a source still uses.
    // device_ is destroyed after this body, so the context is still there for these calls.
    for (auto& [source, voice] : voices_) alDeleteSources(1, &voice.source);
    for (unsigned source : playing_out_) alDeleteSources(1, &source);
    alDeleteSources(1, &click_source_);
    for (auto& [name, buffer] : buffers_)
        if (buffer) alDeleteBuffers(1, &buffer);
}

std::vector<std::int16_t> SoundMixer::render(int frames) {
    if (!device_->render) throw std::logic_error("render() needs the loopback device");
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2);
    device_->render(device_->device, samples.data(), frames);
    return samples;
}

// Sounds in playing_out_ are not reported, as only their source number is kept there, not the clip
// name.
std::set<std::string> SoundMixer::heard_clips() const {
    std::set<std::string> heard;
    for (const auto& [source, voice] : voices_)
        if (plays_aloud(voice.source)) heard.insert(voice.clip);
    if (plays_aloud(click_source_)) heard.insert("click");
    return heard;
}

// Known names return from the cache, 0 included, so a name without a clip is looked up and warned
// about once. A nonzero result means that clips_ holds the clip too, which update_voice() relies
// on.
unsigned SoundMixer::buffer_for(engine::World& world, const std::string& clip) {
    if (auto found = buffers_.find(clip); found != buffers_.end()) return found->second;
    std::optional<Clip> made = make_clip(clip);
    unsigned buffer = 0;
    if (made) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, made->samples.data(),
                     static_cast<ALsizei>(made->samples.size() * sizeof(std::int16_t)), clip_rate);
        clips_.emplace(clip, std::move(*made));
    } else if (unknown_.insert(clip).second) {
        std::string known;
        for (std::string_view name : clip_names()) known += (known.empty() ? "" : " ") + std::string(name);
        world.log().warning("sound: no clip is made for '" + clip + "', so it plays silent; clips: " + known);
    }
    buffers_.emplace(clip, buffer);
    return buffer;
}

void SoundMixer::follow_mute_key(engine::World& world) {
    if (!world.input().key_down("m")) return;
    // Only the flag changes; the gains follow at the next update(). Sounds keep running while
    // muted, so unmuting picks them up where they have got to.
    muted_ = !muted_;
    world.log().info(muted_ ? "sound: muted (M unmutes)" : "sound: on");
}

void SoundMixer::update(engine::World& world, float seconds) {
    update_listener(world);
    std::unordered_map<const engine::AudioSource*, Voice> kept;
    for (engine::AudioSource* source : engine::AudioSource::all(world)) {
        auto found = voices_.find(source);
        Voice voice;
        // The map is keyed by address, which a new AudioSource may inherit from a destroyed one;
        // the owner reference tells them apart. A changed clip also gets a fresh voice, leaving
        // the old one in voices_.
        if (found != voices_.end() && found->second.owner.try_get() == source && found->second.clip == source->clip) {
            voice = found->second;
            voices_.erase(found);
        } else {
            alGenSources(1, &voice.source);
            voice.owner = source;
            voice.clip = source->clip;
            voice.play_count = 0;  // a source first seen playing starts now
            voice.last_position = source->transform().position();
        }
        update_voice(world, *source, voice, seconds);
        kept.emplace(source, voice);
    }
    // What is left: sources disabled or on inactive objects, silent and
    // keeping their voice for when they come back; and sources that are gone
    // or took another clip, whose sound plays out (a pickup's chime outlives
    // the pickup).
    for (auto& [source, voice] : voices_) {
        const engine::AudioSource* owner = voice.owner.try_get();
        if (owner == source && !kept.contains(source)) {
            alSourceStop(voice.source);
            // Catching up with the count keeps plays made before or during the absence from
            // sounding on return.
            voice.play_count = owner->play_count();
            kept.emplace(source, voice);
        } else {
            playing_out_.push_back(voice.source);
        }
    }
    voices_ = std::move(kept);
    std::erase_if(playing_out_, [](unsigned source) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // A looping source would never stop by itself, so the loop is taken off and it ends after
        // its current pass.
        alSourcei(source, AL_LOOPING, AL_FALSE);
        if (state == AL_PLAYING) return false;
        alDeleteSources(1, &source);
        return true;
    });
    click_on_press(world);
}

void SoundMixer::update_voice(engine::World& world, const engine::AudioSource& source, Voice& voice, float seconds) {
    const unsigned buffer = buffer_for(world, source.clip);
    const Clip* clip = buffer ? &clips_.at(source.clip) : nullptr;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // A one-shot passes whenever its object is active, whatever is_playing() says, so that it can
    // sound to its end; a loop must also be playing.
    const bool heard = source.active_and_enabled() && (!source.loop || source.is_playing());
    if (!heard || !clip) {
        if (state == AL_PLAYING) alSourceStop(voice.source);
        voice.play_count = source.play_count();
        return;
    }
    const engine::Vec3 position = source.transform().position();
    if (seconds > 0) {
        const float speed = (position - voice.last_position).length() / seconds;
        // Eases the measured speed over several frames. At 0.02 seconds it moves by 0.16 of the
        // difference, so from rest a speed of 1.5 first gives 0.24; from 0.125 seconds on, the new
        // speed is taken outright.
        voice.motion += (speed - voice.motion) * std::min(1.0f, seconds * 8);
    }
    voice.last_position = position;

    float gain = std::clamp(source.volume, 0.0f, 1.0f) * world.service<engine::AudioListener>().gain(source.kind) *
                 (muted_ ? 0.0f : 1.0f);
    float pitch = 1;
    if (clip->follows == Follows::vehicle_speed) pitch = slowest_pitch + pitch_range * driven_speed_share(world);
    if (clip->follows == Follows::own_motion) gain *= std::clamp(voice.motion / walking_speed, 0.0f, 1.0f);
    alSourcef(voice.source, AL_GAIN, gain);
    alSourcef(voice.source, AL_PITCH, pitch);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, clip->positional ? AL_FALSE : AL_TRUE);
    ALfloat at[3] = {0, 0, 0};
    if (clip->positional) to_al(position, at);
    alSourcefv(voice.source, AL_POSITION, at);
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, clip->reach);

    // Comparing counts lets a replay restart a sound that is still running. A loop also starts
    // whenever it is found stopped, as on its return from an inactive object.
    const bool started = source.play_count() != voice.play_count;
    voice.play_count = source.play_count();
    if (started || (source.loop && state != AL_PLAYING)) {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(voice.source, AL_LOOPING, source.loop ? AL_TRUE : AL_FALSE);
        alSourcePlay(voice.source);
    }
}

void SoundMixer::update_listener(engine::World& world) {
    // Stays at 1 because the game's listener volume is already in each source's gain, where it is
    // asked for by kind of sound.
    alListenerf(AL_GAIN, 1);
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return;
    const engine::Transform& t = camera->transform();
    ALfloat position[3], orientation[6];
    to_al(t.position(), position);
    to_al(t.forward(), orientation);
    to_al(t.up(), orientation + 3);
    alListenerfv(AL_POSITION, position);
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundMixer::click_on_press(engine::World& world) {
    const auto* events = world.find_service<engine::UiEvents>();
    const engine::SceneObject* pressed = events ? events->pressed() : nullptr;
    // Clicks on the frame a press begins: a held button equals last_pressed_, and once pressed()
    // has been null for an update the same button can click again.
    if (pressed && pressed != last_pressed_ && pressed->get_component<engine::Button>()) {
        const unsigned buffer = buffer_for(world, "click");
        alSourceStop(click_source_);
        alSourcei(click_source_, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcef(click_source_, AL_GAIN,
                  click_volume * world.service<engine::AudioListener>().gain(engine::SoundKind::effects) *
                      (muted_ ? 0.0f : 1.0f));
        alSourcePlay(click_source_);
    }
    // Only ever compared, never followed, so it may outlive the object it points to.
    last_pressed_ = pressed;
}

}  // namespace quarnel::sound
