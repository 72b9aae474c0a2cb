// The game's sound through OpenAL, shared by the window and the browser
// build: every AudioSource that plays is heard with its volume and the
// listener's, its clip's loop flag and, for a clip heard in the world, its
// object's place relative to the main camera. A press on a button clicks.
// Headless play has no mixer and stays silent.
//
// The mixer plays either to the speakers or to a loopback device that
// renders samples on request, for tests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sound/clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace quarnel::sound {

class SoundMixer {
public:
    static constexpr int loopback_rate = 44100;

    // Null, with the reason in `why`, where no output device opens.
    static std::unique_ptr<SoundMixer> open_speakers(std::string& why);
    // Throws std::runtime_error where OpenAL has no loopback device.
    static std::unique_ptr<SoundMixer> open_loopback();
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    // Once a frame, after the world's steps: `seconds` of real time passed.
    void update(engine::World& world, float seconds);
    // After each step: M mutes and unmutes, saying so in the log.
    void follow_mute_key(engine::World& world);
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    // Loopback only: the next `frames` stereo frames, interleaved.
    std::vector<std::int16_t> render(int frames);
    // The clips playing now at a gain above zero, the button click included.
    std::set<std::string> heard_clips() const;

private:
    struct Device;
    struct Voice {
        engine::Ref<engine::AudioSource> owner;  // empty once its AudioSource is gone
        unsigned source = 0;
        int play_count = 0;
        std::string clip;
        engine::Vec3 last_position;
        float motion = 0;  // smoothed speed of its object, units a second
    };
    explicit SoundMixer(std::unique_ptr<Device> device);
    // The clip's buffer, made on first use; 0 (and one warning) for a name no clip is made for.
    unsigned buffer_for(engine::World& world, const std::string& clip);
    void update_voice(engine::World& world, const engine::AudioSource& source, Voice& voice, float seconds);
    void update_listener(engine::World& world);
    void click_on_press(engine::World& world);

    std::unique_ptr<Device> device_;
    std::map<std::string, unsigned, std::less<>> buffers_;
    std::map<std::string, Clip, std::less<>> clips_;
    std::set<std::string, std::less<>> unknown_;
    std::unordered_map<const engine::AudioSource*, Voice> voices_;
    std::vector<unsigned> playing_out_;
    unsigned click_source_ = 0;
    const engine::SceneObject* last_pressed_ = nullptr;
    bool muted_ = false;
};

}  // namespace quarnel::sound
