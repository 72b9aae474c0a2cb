/*
 * Checks how long a particle system plays on the scaled game clock, and that its operations can be
 * invoked by name.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/particles.h"

using namespace engine;

TEST(ParticleSystem, PlaysForItsDurationOnTheGameClock) {
    World world;
    SceneObject& o = world.create_object("Spark");
    ParticleSystem& ps = o.add_component<ParticleSystem>();  // play_on_wake
    ps.duration = 0.5f;
    EXPECT_TRUE(ps.is_playing());
    world.time().set_time_scale(0);
    // These 50 frames are a full second, twice the duration, yet at scale 0 no game time passes.
    world.run_frames(50, 0.02f);
    EXPECT_TRUE(ps.is_playing());  // a paused game holds its effects
    world.time().set_time_scale(1);
    // 26 frames make 0.52 seconds, just past the duration of 0.5.
    world.run_frames(26, 0.02f);
    EXPECT_FALSE(ps.is_playing());

    ps.loop = true;
    ps.play();
    world.run_frames(100, 0.02f);
    EXPECT_TRUE(ps.is_playing());
    ps.stop();
    EXPECT_FALSE(ps.is_playing());
    // One play on waking and one by call; looping round does not count as another.
    EXPECT_EQ(ps.play_count(), 2);
}

TEST(ParticleSystem, ScriptsReachItsOperations) {
    World world;
    SceneObject& o = world.create_object("Spark");
    // Adding the component to an inactive object leaves time to clear play_on_wake before it
    // wakes, so the count below is 1.
    o.set_active(false);
    ParticleSystem& ps = o.add_component<ParticleSystem>();
    ps.play_on_wake = false;
    o.set_active(true);
    world.invoke(ps, "play");
    EXPECT_EQ(world.invoke(ps, "is_playing"), Value(true));
    EXPECT_EQ(world.invoke(ps, "play_count"), Value(1));
    world.invoke(ps, "stop");
    EXPECT_EQ(world.invoke(ps, "is_playing"), Value(false));
}
