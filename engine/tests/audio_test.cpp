/*
 * Drives audio sources and the listener through a World whose clock moves only when a test steps
 * it, so clip lengths can be checked as frame counts. A source reports whether it is playing and
 * how often it was started, while the listener scales the volume heard and tallies plays by clip
 * across sources. Sources come from the local helper, from a bare component or from scene JSON,
 * and the last route also calls them by operation name.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/listener.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

// The object is inactive while the component is added, which holds back its wake. Active from the
// start, the source would begin playing under the default play_on_wake before the line that clears
// it.
AudioSource& source(World& world, const char* clip, float seconds, bool loop) {
    SceneObject& o = world.create_object(clip);
    o.set_active(false);  // fields first, as scene data would set them
    AudioSource& s = o.add_component<AudioSource>();
    s.clip = clip;
    s.clip_seconds = seconds;
    s.loop = loop;
    s.play_on_wake = false;
    o.set_active(true);
    return s;
}

}  // namespace

TEST(AudioSource, PlaysForTheClipLengthOrUntilStopped) {
    World world;
    AudioSource& reward = source(world, "reward", 0.5f, false);
    AudioSource& bed = source(world, "bed", 0.5f, true);
    EXPECT_FALSE(reward.is_playing());
    reward.play();
    bed.play();
    world.run_frames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(reward.is_playing());
    world.run_frames(6, 0.02f);  // 0.52 s
    EXPECT_FALSE(reward.is_playing());
    EXPECT_TRUE(bed.is_playing());

    // Play starts over; stop ends at once.
    world.run_frames(10, 0.02f);
    // The first play ran out at 0.5 s, so this one counts from zero: 0.4 s later it is still
    // inside the clip.
    reward.play();
    world.run_frames(20, 0.02f);
    EXPECT_TRUE(reward.is_playing());
    reward.stop();
    bed.stop();
    EXPECT_FALSE(reward.is_playing());
    EXPECT_FALSE(bed.is_playing());
    EXPECT_EQ(reward.play_count(), 2);
}

TEST(AudioSource, SoundRunsOnRealTimeWhilePaused) {
    World world;
    AudioSource& s = source(world, "reward", 0.5f, false);
    // At scale 0 game time stands still, yet 26 frames of 0.02 s are 0.52 s of real time, just
    // past the 0.5 s clip.
    world.time().set_time_scale(0);
    s.play();
    world.run_frames(26, 0.02f);
    EXPECT_FALSE(s.is_playing());
}

TEST(AudioSource, PlayOnWakeFollowsTheObjectAndDisabledSourcesStaySilent) {
    World world;
    SceneObject& bed = world.create_object("Audio_mission");
    AudioSource& s = bed.add_component<AudioSource>();
    s.loop = true;
    EXPECT_TRUE(s.is_playing());  // play_on_wake
    bed.set_active(false);
    EXPECT_FALSE(s.is_playing());
    bed.set_active(true);
    EXPECT_TRUE(s.is_playing());
    // One play came from adding the component to an active object, the other from reactivating it.
    EXPECT_EQ(s.play_count(), 2);

    s.set_enabled(false);
    EXPECT_FALSE(s.is_playing());
    s.play();
    EXPECT_FALSE(s.is_playing());
    // A refused play leaves the count alone and writes a log line.
    EXPECT_EQ(s.play_count(), 2);
    EXPECT_TRUE(world.log().contains("cannot play"));
}

TEST(AudioListener, VolumeScalesWhatIsHeardAndPlaysAreCounted) {
    World world;
    AudioSource& s = source(world, "reward", 1, false);
    s.volume = 0.5f;
    EXPECT_FLOAT_EQ(audio::listener_volume(world), 1);
    s.play();
    EXPECT_FLOAT_EQ(s.heard_volume(), 0.5f);
    audio::set_listener_volume(world, 0);
    EXPECT_FLOAT_EQ(s.heard_volume(), 0);
    audio::set_listener_volume(world, 3);
    // The listener volume is clamped, so 3 reads back as 1.
    EXPECT_FLOAT_EQ(audio::listener_volume(world), 1);
    s.play();
    source(world, "coin", 1, false).play();
    const AudioListener& listener = world.service<AudioListener>();
    EXPECT_EQ(listener.play_count("reward"), 2);
    EXPECT_EQ(listener.play_count("coin"), 1);
    EXPECT_EQ(listener.total_plays(), 3);
}

TEST(AudioSource, SceneDataAndScriptsReachItsFieldsAndOperations) {
    TempFolder content;
    content.write("scenes/street.json", R"({ "objects": [ { "name": "Audio_player", "components": [
        { "class": "AudioSource", "clip": "street", "volume": 0.3, "loop": true, "clip_seconds": 2 } ] } ] })");
    World world{WorldConfig{content.path(), {}, 1}};
    world.scenes().load("street");
    // A load completes during a step, so the object can't be looked up before this.
    world.step(0.02f);
    SceneObject* bed = world.find("Audio_player");
    ASSERT_NE(bed, nullptr);
    AudioSource* s = bed->get_component<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->heard_volume(), 0.3f);
    // 200 frames are 4 s, twice the clip, so only the loop flag from the JSON keeps it playing.
    world.run_frames(200, 0.02f);
    EXPECT_EQ(world.invoke(*s, "is_playing"), Value(true));
    world.invoke(*s, "stop");
    world.invoke(*s, "play");
    // The wake counts as the first play, the invoked one as the second.
    EXPECT_EQ(world.invoke(*s, "play_count"), Value(2));
    EXPECT_EQ(world.service<AudioListener>().play_count("street"), 2);
}
