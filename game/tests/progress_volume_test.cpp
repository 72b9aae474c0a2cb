/*
 * Runs the volume settings in a real world on a temporary data folder and checks their texts, the
 * loudness of a playing source and the stored levels against each other. A Session builds the
 * world, the settings and a looping music source, then steps one frame so that the levels are in
 * force before a test looks. Levels are whole tenths from 0 to 10, kept in the settings store of
 * the data folder. Opening a second Session on the same folder therefore stands for a restart.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/listener.h"
#include "engine/core/settings_store.h"
#include "engine/tests/temp_folder.h"
#include "game/progress/volume_settings.h"
#include "game/tests/flow_fixture.h"

namespace {

// A session on a data folder: the volume settings with their three texts,
// and a music bed heard through them.
struct Session {
    // Declared first because add() and add_music() create their objects in it while the two
    // references below are being initialised.
    engine::World world;
    VolumeSettings& volumes;
    engine::AudioSource& music;

    explicit Session(const TempFolder& data) : world(config(data)), volumes(add(world)), music(add_music(world)) {
        world.step(test_frame);
    }
    // Static, since it runs before any member exists. Pointing data_dir at the caller's folder is
    // what lets a later Session find the levels of an earlier one.
    static engine::WorldConfig config(const TempFolder& data) {
        engine::WorldConfig c = test_content();
        c.data_dir = data.path();
        return c;
    }
    static VolumeSettings& add(engine::World& world) {
        engine::SceneObject& o = world.create_object("Pause");
        o.set_active(false);  // fields first, as scene data would set them
        VolumeSettings& v = o.add_component<VolumeSettings>();
        v.music_text = &world.create_object("Music").add_component<engine::Text>();
        v.effects_text = &world.create_object("Effects").add_component<engine::Text>();
        v.ambience_text = &world.create_object("Ambience").add_component<engine::Text>();
        o.set_active(true);
        return v;
    }
    static engine::AudioSource& add_music(engine::World& world) {
        engine::AudioSource& s = world.create_object("Bed").add_component<engine::AudioSource>();
        s.kind = engine::SoundKind::music;
        s.loop = true;
        // Half volume keeps the source's own share apart from the kind's: at the default music
        // level the heard volume is 0.5 * 0.8 = 0.4.
        s.volume = 0.5f;
        s.play();
        return s;
    }
    float kind(engine::SoundKind k) { return world.service<engine::AudioListener>().kind_volume(k); }
};

}  // namespace

TEST(VolumeSettings, AFreshPlayerHearsMusicAtEightTenthsAndTheRestInFull) {
    TempFolder data;
    Session s(data);
    EXPECT_EQ(s.volumes.music_text->text, "Music 80%");
    EXPECT_EQ(s.volumes.effects_text->text, "Effects 100%");
    EXPECT_EQ(s.volumes.ambience_text->text, "Ambience 100%");
    EXPECT_FLOAT_EQ(s.music.heard_volume(), 0.4f);
    engine::audio::set_listener_volume(s.world, 0);  // the pause screen's mute is over every kind
    EXPECT_FLOAT_EQ(s.music.heard_volume(), 0);
}

TEST(VolumeSettings, ChangesStopAtTheEndsAndAreKeptAcrossARestart) {
    TempFolder data;
    {
        // The inner block destroys the first world before the next one opens the folder, so the
        // second can learn the levels only from what was stored.
        Session s(data);
        for (int k = 0; k < 3; ++k) s.volumes.MusicDown();
        s.volumes.EffectsUp();  // already full
        // Ten steps reach 0 and the last two must change nothing. Without the stop the level would
        // be -2, and the one step up would give -1 instead of 10%.
        for (int k = 0; k < 12; ++k) s.volumes.AmbienceDown();
        s.volumes.AmbienceUp();
        EXPECT_EQ(s.volumes.music_text->text, "Music 50%");
        EXPECT_EQ(s.volumes.effects_text->text, "Effects 100%");
        EXPECT_EQ(s.volumes.ambience_text->text, "Ambience 10%");
        EXPECT_FLOAT_EQ(s.music.heard_volume(), 0.25f);
    }
    Session again(data);
    EXPECT_EQ(again.volumes.music_text->text, "Music 50%");
    EXPECT_EQ(again.volumes.ambience_text->text, "Ambience 10%");
    EXPECT_FLOAT_EQ(again.kind(engine::SoundKind::music), 0.5f);
    EXPECT_FLOAT_EQ(again.kind(engine::SoundKind::effects), 1);
    EXPECT_FLOAT_EQ(again.kind(engine::SoundKind::ambience), 0.1f);
    EXPECT_EQ(again.world.settings().get_int("volumeMusic"), 5);
}

TEST(VolumeSettings, LevelsOutOfRangeInTheStoreAreHeardAtTheNearestEnd) {
    TempFolder data;
    {
        // Writes the keys directly, past the limits of the up and down methods. The block closes
        // this store before the session opens its own on the same file.
        engine::SettingsStore store(data.path() / engine::settings_file_name);
        store.set_int("volumeMusic", 99);
        store.set_int("volumeEffects", -4);
    }
    Session s(data);
    EXPECT_EQ(s.volumes.music_text->text, "Music 100%");
    EXPECT_EQ(s.volumes.effects_text->text, "Effects 0%");
}
