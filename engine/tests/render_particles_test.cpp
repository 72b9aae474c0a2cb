/*
 * Checks that particle effects run on scaled game time, answer to calls made by name, and throw
 * particles that are child objects of the system's own object. The tests step a world in fixed
 * 0.02 s frames, so each frame count stands for an exact span to hold against the duration or
 * lifetime set before.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"

using namespace engine;

TEST(ParticleSystem, PlaysForItsDurationOnTheGameClock) {
    World world;
    SceneObject& o = world.create_object("Spark");
    ParticleSystem& ps = o.add_component<ParticleSystem>();  // play_on_wake
    ps.duration = 0.5f;
    EXPECT_TRUE(ps.is_playing());
    world.time().set_time_scale(0);
    world.run_frames(50, 0.02f);
    // Fifty frames of 0.02 s are twice the duration, but at time scale 0 none of it counts. The 26
    // frames after it give 0.52 s, one frame past 0.5 s, so the end does not hang on rounding.
    EXPECT_TRUE(ps.is_playing());  // a paused game holds its effects
    world.time().set_time_scale(1);
    world.run_frames(26, 0.02f);
    EXPECT_FALSE(ps.is_playing());

    ps.loop = true;
    ps.play();
    world.run_frames(100, 0.02f);
    EXPECT_TRUE(ps.is_playing());
    ps.stop();
    EXPECT_FALSE(ps.is_playing());
    // The play on waking and the explicit one make 2; the rounds of the loop add nothing, though 2
    // s holds four of them.
    EXPECT_EQ(ps.play_count(), 2);
}

TEST(ParticleSystem, ScriptsReachItsOperations) {
    World world;
    SceneObject& o = world.create_object("Spark");
    // Added to an active object, the component would play before play_on_wake could be cleared,
    // and the count below would be 2.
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

// Each play throws its particles as drawn boxes from the system's place: they
// fly up and out, fall, shrink and are gone after their lifetime; the system
// going away takes them along.
TEST(ParticleSystem, ThrowsDrawnParticlesThatFlyFallAndFade) {
    World world;
    SceneObject& o = world.create_object("Sparks");
    o.transform().set_position({10, 5, 0});
    ParticleSystem& ps = o.add_component<ParticleSystem>();
    ps.count = 12;
    ps.speed = 6;
    ps.size = 0.2f;
    ps.lifetime = 1;
    ps.play();
    ASSERT_EQ(ps.live_particles(), 12u);
    ASSERT_EQ(o.child_count(), 12u);
    world.run_frames(10, 0.02f);  // 0.2 s
    float highest = 0, farthest = 0;
    for (std::size_t k = 0; k < o.child_count(); ++k) {
        const SceneObject& p = *o.child(k);
        const Renderer* look = p.get_component<Renderer>();
        ASSERT_TRUE(look && look->enabled());
        // Size shrinks evenly with age: 0.2 * (1 - 0.2 / 1) = 0.16.
        EXPECT_NEAR(look->size.x, 0.16f, 1e-3f) << "a fifth of its life gone";
        const Vec3 d = p.transform().position() - Vec3{10, 5, 0};
        highest = std::max(highest, d.y);
        farthest = std::max(farthest, Vec3{d.x, 0, d.z}.length());
    }
    EXPECT_GT(highest, 0.5f) << "they rise";
    EXPECT_GT(farthest, 0.2f) << "and spread";
    // With the 10 frames before, 55 frames make 1.1 s, past the lifetime of 1 s.
    world.run_frames(45, 0.02f);
    EXPECT_EQ(ps.live_particles(), 0u);
    EXPECT_EQ(o.child_count(), 0u) << "gone after their lifetime";

    ps.play();
    world.run_frames(2, 0.02f);
    EXPECT_EQ(o.child_count(), 12u);
    o.set_active(false);
    world.run_frames(1, 0.02f);
    EXPECT_EQ(o.child_count(), 0u) << "stopped, its particles go";
}
