// The mixer on OpenAL's loopback device, rendering what the speakers would
// get: a coin picked up in a small scene is heard, within the listener's
// volume and the mute key; the bundled game's scenarios, played with it as
// the window plays them, make each event's sound heard; and every clip the
// content names is made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/play_command.h"
#include "app/script_runner.h"
#include "app/session.h"
#include "app/sound/clips.h"
#include "app/sound/sound_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/listener.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "engine/tests/temp_folder.h"

using quarnel::sound::SoundMixer;

namespace sound_mixer_test {

// The player stands beside a money pickup that chimes when touched; a radio
// that plays while its object is active, and a bell rung by hand.
const char* const coin_scene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera"}]},
  {"name": "Player", "tag": "Target", "position": [0, 0, 0],
   "components": [{"class": "BoxCollider", "size": [1, 1, 1]}, {"class": "Rigidbody", "is_kinematic": true}]},
  {"name": "Cash", "position": [10, 0, 0],
   "components": [{"class": "BoxCollider", "is_trigger": true, "size": [1, 1, 1]}, {"class": "money"},
                  {"class": "AudioSource", "clip": "coin", "play_on_wake": false}, {"class": "AudioON"}]},
  {"name": "Radio", "active": false, "components": [{"class": "AudioSource", "clip": "water", "loop": true}]},
  {"name": "Bell", "components": [{"class": "AudioSource", "clip": "doorbell", "play_on_wake": false}]}
]})";

constexpr float frame_seconds = 0.02f;
constexpr int dither = 4;  // what the device's dithering leaves in silence
// At 44100 frames a second and 0.02 seconds a step this is 882, so the audio rendered covers the
// same time as the world's step.
constexpr int frames_a_step = static_cast<int>(SoundMixer::loopback_rate * frame_seconds);

// The scene above in a temporary folder, a world that has loaded it and a mixer to listen with.
// The order of the members matters: the folder must exist before the world reads from it, and the
// mixer, declared last, is destroyed before the world whose sources it refers to.
struct CoinScene {
    TempFolder content;
    engine::World world;
    std::unique_ptr<SoundMixer> mixer = SoundMixer::open_loopback();

    CoinScene() : world(load(content)) {
        world.scenes().load("Coin");
        world.step(frame_seconds);
    }
    // Runs while `world` is still waiting to be constructed, so it is static and touches only the
    // folder. The unnamed stream closes at the end of its statement, which puts the scene on disk
    // before the world loads it.
    static engine::WorldConfig load(const TempFolder& content) {
        std::filesystem::create_directories(content.path() / "scenes");
        std::ofstream(content.path() / "scenes" / "Coin.json") << coin_scene;
        return {content.path(), {}, 1};
    }
    // The loudest sample of `steps` frames, mixed and rendered one by one.
    int loudest(int steps) {
        int peak = 0;
        // Updating after the step lets the mixer see sources the step started or removed, and
        // rendering after the update makes the result audible in the same frame. The render cannot
        // be skipped, since a loopback device advances only as it renders.
        for (int i = 0; i < steps; ++i) {
            world.step(frame_seconds);
            mixer->update(world, frame_seconds);
            for (std::int16_t s : mixer->render(frames_a_step)) peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        return peak;
    }
};

// A full-screen button on a canvas, as the pause screen's are.
const char* const button_scene = R"({"objects": [
  {"name": "Camera", "components": [{"class": "Camera"}]},
  {"name": "Canvas", "components": [{"class": "Canvas"}], "children": [
    {"name": "Resume", "components": [{"class": "RectLayout", "anchor_min": [0, 0], "anchor_max": [1, 1]},
                                      {"class": "Image"}, {"class": "Button"}]}]}
]})";

// Searches the text of each .json file below the content folder instead of parsing it. The pattern
// wants exactly one space after the colon, so an entry formatted differently would not be found;
// the set merges repeated names.
std::set<std::string> clips_the_content_names() {
    std::set<std::string> named;
    const std::regex clip("\"clip\": \"([^\"]*)\"");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUARNEL_CONTENT_DIR)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // Must be a named string: the matches point into it while the loop runs.
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::sregex_iterator m(text.begin(), text.end(), clip), end; m != end; ++m) named.insert((*m)[1]);
    }
    return named;
}

// What a scenario of the bundled game made heard, played headless with the
// mixer as the window plays it: the clips heard in any frame, and the
// loudest sample rendered.
struct Heard {
    std::set<std::string> clips;
    int loudest = 0;
};

Heard heard_in(const std::string& scenario) {
    Heard heard;
    TempFolder data;
    engine::World world{{QUARNEL_CONTENT_DIR, data.path(), 1}};
    auto mixer = SoundMixer::open_loopback();
    quarnel::ScriptHost host;
    // Does the sound inside the frame hook, collecting clips after each update, so that a sound
    // too short to last to the end of the script is still recorded.
    host.frame = [&](double seconds) {
        world.step(static_cast<float>(seconds));
        mixer->update(world, static_cast<float>(seconds));
        for (std::int16_t s : mixer->render(frames_a_step))
            heard.loudest = std::max(heard.loudest, std::abs(static_cast<int>(s)));
        heard.clips.merge(mixer->heard_clips());
    };
    std::ostringstream transcript;
    bool ok = false;
    const auto script = quarnel::read_script(
        std::filesystem::path(QUARNEL_TEST_DATA).parent_path() / "scenarios" / (scenario + ".script"), transcript, ok);
    EXPECT_TRUE(ok) << transcript.str();
    world.scenes().load(quarnel::default_scene);
    quarnel::ScriptRunner runner(world, frame_seconds, transcript, host);
    runner.run_frames(1);
    runner.run(script.commands);
    EXPECT_EQ(runner.failures(), 0) << transcript.str();
    return heard;
}

}  // namespace sound_mixer_test

// Each case builds its own scene and listens before and after the player is moved onto the pickup.
// The wide gap between the limits, 4 for silence and 1000 for sound, keeps dithering from deciding
// the result.
TEST(SoundMixer, ACoinPickedUpIsHeardWithinTheListenersVolumeAndTheMuteKey) {
    struct Case {
        const char* what;
        float listener_volume;
        int m_presses;  // M pressed before the pickup, each press a step
        bool heard;
    };
    const Case cases[] = {{"playing", 1, 0, true},
                          {"paused: volume 0", 0, 0, false},
                          {"muted by M", 1, 1, false},
                          {"M again unmutes", 1, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sound_mixer_test::CoinScene scene;
        engine::audio::set_listener_volume(scene.world, c.listener_volume);
        // One press takes two steps, key down and key up, with the mute followed after each. It
        // must flip once for the pair: one press leaves the mixer muted, two bring the sound back.
        for (int k = 0; k < c.m_presses; ++k) {
            scene.world.input().feed_key("m", true);
            scene.world.step(sound_mixer_test::frame_seconds);
            scene.mixer->follow_mute_key(scene.world);
            scene.world.input().feed_key("m", false);
            scene.world.step(sound_mixer_test::frame_seconds);
            scene.mixer->follow_mute_key(scene.world);
        }
        EXPECT_EQ(scene.mixer->muted(), c.m_presses % 2 == 1);
        EXPECT_LE(scene.loudest(5), sound_mixer_test::dither) << "sound before the pickup";
        scene.world.find("Player")->transform().set_position({10, 0, 0});
        const int peak = scene.loudest(10);
        if (c.heard)
            EXPECT_GT(peak, 1000);
        else
            EXPECT_LE(peak, sound_mixer_test::dither);
        // Checked in the silent cases too, where a missed pickup would also give no sound and pass
        // unnoticed.
        EXPECT_EQ(scene.world.find("Cash"), nullptr) << "the pickup was not collected";
    }
}

// Covers both kinds of source that go away: a loop has to start again on return, while a one-shot
// must not.
TEST(SoundMixer, ASourceThatGoesAwayFallsSilentAndComesBackAsItLeft) {
    sound_mixer_test::CoinScene scene;
    engine::SceneObject& radio = *scene.world.find_path("Radio");
    engine::SceneObject& bell = *scene.world.find("Bell");
    using sound_mixer_test::dither;

    radio.set_active(true);
    EXPECT_GT(scene.loudest(5), 1000) << "a looping source plays once its object is active";
    radio.set_active(false);
    scene.loudest(1);  // OpenAL fades a stopped sound out over a few milliseconds
    EXPECT_LE(scene.loudest(5), dither) << "and stops with it";
    radio.set_active(true);
    EXPECT_GT(scene.loudest(5), 1000) << "and plays again when it comes back";
    radio.set_active(false);

    bell.get_component<engine::AudioSource>()->play();
    EXPECT_GT(scene.loudest(5), 1000);
    // 200 frames are 4 seconds, rendered so that the ring ends before the bell is switched off;
    // the peak is not needed.
    scene.loudest(200);  // the ring is over
    bell.set_active(false);
    scene.loudest(1);
    // The play count has not moved since the mixer last noted it, and play_on_wake is false, so
    // waking the bell gives the mixer no new play to start.
    bell.set_active(true);
    EXPECT_LE(scene.loudest(10), dither) << "a bell rung before it went away does not ring again";
}

// Plays each scenario through and checks two things: the clips listed for it are heard in it, and
// every clip the content names is heard in at least one of them. A clip newly named in the content
// therefore needs a scenario that sounds it.
TEST(SoundMixer, EveryEventOfPlayIsHeard) {
    struct Case {
        const char* scenario;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"mission_countdown_timeout",
         {"city", "water", "footsteps", "doorbell", "click", "reward", "mission", "fanfare", "warning"}},
        {"vehicles_buy_and_call", {"purchase", "engine"}},
        {"helicopter", {"rotor"}},
        {"swimming", {"splash"}},
        {"city_screens", {"coin", "menu_music", "home", "city_music"}},
        {"gym_stations", {"gym"}},
        {"riding", {"stables"}},
        {"doors_and_back", {"garden"}},
        {"crash_by_hand", {"crash", "engine"}},
    };
    std::set<std::string> heard_somewhere;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        sound_mixer_test::Heard heard = sound_mixer_test::heard_in(c.scenario);
        for (const std::string& clip : c.heard) EXPECT_TRUE(heard.clips.contains(clip)) << clip << " is not heard";
        EXPECT_GT(heard.loudest, 1000);
        // Comes after the checks because merge() moves names out of heard.clips.
        heard_somewhere.merge(heard.clips);
    }
    // A sound the content names but no play makes heard is a sound the player never gets.
    for (const std::string& clip : sound_mixer_test::clips_the_content_names())
        EXPECT_TRUE(heard_somewhere.contains(clip)) << clip << " is heard in none of the plays";
}

TEST(Clips, EveryClipTheContentNamesIsMadeAndNotSilent) {
    std::set<std::string> named = sound_mixer_test::clips_the_content_names();
    // An empty set would mean that the search found no names in the content, and the table's names
    // added next would hide it.
    ASSERT_FALSE(named.empty());
    for (std::string_view name : quarnel::sound::clip_names()) named.insert(std::string(name));
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        const auto made = quarnel::sound::make_clip(name);
        ASSERT_TRUE(made.has_value()) << "no clip is made for it";
        ASSERT_FALSE(made->samples.empty());
        // Compares by size so that a deep negative sample can be the peak. The values widen to int
        // first, so even -32768 has a proper absolute value.
        const auto peak = std::max_element(made->samples.begin(), made->samples.end(),
                                           [](auto a, auto b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*peak), 3000);
        EXPECT_LT(std::abs(*peak), 32767) << "clipped";
    }
    EXPECT_FALSE(quarnel::sound::make_clip("no such clip").has_value());
}

// A button's click is heard within the listener's volume and the mute, as
// every other sound: silent on the pause screen, whose listener is at 0.
TEST(SoundMixer, AButtonsClickIsHeardWithinTheListenersVolumeAndTheMute) {
    struct Case {
        const char* what;
        float listener_volume;
        bool muted, heard;
    };
    const Case cases[] = {
        {"playing", 1, false, true}, {"paused: volume 0", 0, false, false}, {"muted", 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder content;
        std::filesystem::create_directories(content.path() / "scenes");
        std::ofstream(content.path() / "scenes" / "Click.json") << sound_mixer_test::button_scene;
        engine::World world{{content.path(), {}, 1}};
        // The button fills the screen, so at 800 by 600 the pointer at (400, 300) is on it.
        world.service<engine::Screen>().set_resolution(800, 600, false);
        world.scenes().load("Click");
        auto mixer = SoundMixer::open_loopback();
        mixer->set_muted(c.muted);
        engine::audio::set_listener_volume(world, c.listener_volume);
        world.input().feed_pointer_position({400, 300});
        int peak = 0;
        bool clicked = false;
        for (int i = 0; i < 10; ++i) {
            // Held for frames 0 to 2 and released from frame 3 on, which makes one press within
            // the ten frames. The mixer compares the pressed object with the last frame's, so
            // holding does not click again.
            world.input().feed_pointer_button(0, i < 3);
            world.step(sound_mixer_test::frame_seconds);
            mixer->update(world, sound_mixer_test::frame_seconds);
            // Gathered every frame, since the click can end before the last one. heard_clips()
            // leaves out sources at gain 0, so a click that is muted or at volume 0 does not count
            // though it is played.
            clicked = clicked || mixer->heard_clips().count("click") > 0;
            for (std::int16_t s : mixer->render(sound_mixer_test::frames_a_step))
                peak = std::max(peak, std::abs(static_cast<int>(s)));
        }
        EXPECT_EQ(clicked, c.heard);
        if (c.heard)
            EXPECT_GT(peak, 1000);
        else
            EXPECT_LE(peak, sound_mixer_test::dither);
    }
}
