/*
 * Tests a danger zone that counts the time the player spends inside and shows a loss panel, with
 * the clock stopped, after more than twelve seconds. The fixture wires the panel, slider, audio
 * and other panels to the zone and runs one frame; trigger events are sent by hand. Tests then
 * step fixed frames of 0.02 seconds, so a frame count translates directly into a time inside the
 * zone. The two buttons of the loss screen share a helper that checks clock, stored place, scene
 * and volume.
 */
#include <gtest/gtest.h>

#include "engine/audio/listener.h"
#include "engine/physics/collider.h"
#include "game/flow/wasted.h"
#include "game/progress/save_system.h"
#include "game/tests/flow_fixture.h"

namespace {

struct DangerZone : ::testing::Test {
    engine::World world{test_content()};
    engine::SceneObject& losspanel = world.create_object("LossPanel");
    engine::SceneObject& slider = world.create_object("Slider");
    engine::SceneObject& audio = world.create_object("Audio");
    engine::SceneObject& panels = world.create_object("Panels");
    engine::SceneObject& zone = world.create_object("Zone");
    engine::SceneObject& player = world.create_object("Player");
    engine::SceneObject& stranger = world.create_object("Car");
    Wasted& wasted = zone.add_component<Wasted>();
    engine::Collider& player_collider = player.add_component<engine::BoxCollider>();
    engine::Collider& stranger_collider = stranger.add_component<engine::BoxCollider>();

    // The tag "Target" is what makes the zone react to the player; the other object keeps its
    // default tag and serves as the stranger.
    DangerZone() {
        player.set_tag("Target");
        wasted.losspanel = losspanel;
        wasted.slider = slider;
        wasted.Audio = audio;
        wasted.Panels = panels;
        world.step(test_frame);
    }

    void frames(int count) { world.run_frames(count, test_frame); }
    bool lost() const { return losspanel.active_self(); }

    // Starts from values the choice must change, a stopped clock and a stored place, and from one
    // it must leave alone. A volume of 0.5 is used because both muting to 0 and resetting to 1
    // would show.
    void choose(void (Wasted::*choice)(), const char* scene) {
        SaveSystem& place = world.create_object("Place").add_component<SaveSystem>();
        place.saved = true;
        engine::audio::set_listener_volume(world, 0.5f);
        world.time().set_time_scale(0);
        (wasted.*choice)();
        EXPECT_EQ(world.time().time_scale(), 1);
        EXPECT_FALSE(place.saved);
        world.step(test_frame);
        EXPECT_EQ(world.scenes().active_scene_name(), scene);
        EXPECT_EQ(engine::audio::listener_volume(world), 0.5f);  // the wasted screen leaves the sound alone
    }
};

}  // namespace

TEST_F(DangerZone, StartsHidden) {
    EXPECT_FALSE(losspanel.active_self());
    EXPECT_FALSE(slider.active_self());
}

TEST_F(DangerZone, PlayerStayingOverTwelveSecondsLosesOnce) {
    world.send_trigger(zone, player_collider, engine::TriggerPhase::enter);
    EXPECT_TRUE(world.log().contains("Mta"));
    EXPECT_EQ(wasted.bul, 1);
    EXPECT_TRUE(slider.active_self());

    // 598 frames of 0.02 seconds stay just under the limit; four more make 602 frames, or 12.04
    // seconds, and cross it. The count is compared with a tolerance because it is a sum of many
    // rounded steps.
    frames(598);  // 11.96 s
    EXPECT_FALSE(lost());
    EXPECT_NEAR(wasted.time, 11.96f, 1e-3);
    frames(4);
    ASSERT_TRUE(lost());
    EXPECT_FALSE(audio.active_self());
    EXPECT_FALSE(panels.active_self());
    EXPECT_FALSE(slider.active_self());
    EXPECT_EQ(world.time().time_scale(), 0);
    EXPECT_EQ(wasted.time, 0);

    // Hidden by hand, so that a second showing would be noticed.
    losspanel.set_active(false);
    frames(100);  // frozen: the count no longer grows, the panel is not shown again
    EXPECT_EQ(wasted.time, 0);
    EXPECT_FALSE(lost());
}

TEST_F(DangerZone, LeavingResetsTheCount) {
    world.send_trigger(zone, player_collider, engine::TriggerPhase::enter);
    frames(595);  // 11.9 s
    world.send_trigger(zone, player_collider, engine::TriggerPhase::exit);
    EXPECT_TRUE(world.log().contains("Hela"));
    EXPECT_FALSE(slider.active_self());
    frames(1);
    EXPECT_EQ(wasted.time, 0);

    // A second stay of 590 frames is 11.8 seconds. Added to the earlier 11.9 it would be far past
    // twelve, so not losing here proves that the count began again at 0.
    world.send_trigger(zone, player_collider, engine::TriggerPhase::enter);
    frames(590);
    EXPECT_FALSE(lost());
    EXPECT_NEAR(wasted.time, 11.8f, 1e-3);
}

TEST_F(DangerZone, OthersThanThePlayerChangeNothing) {
    world.send_trigger(zone, stranger_collider, engine::TriggerPhase::enter);
    EXPECT_EQ(wasted.bul, 0);
    EXPECT_FALSE(slider.active_self());
    // 700 frames are 14 seconds, long enough for the player to have lost.
    frames(700);
    EXPECT_FALSE(lost());

    world.send_trigger(zone, player_collider, engine::TriggerPhase::enter);
    // The stranger leaves while the player is inside; this must not end the player's stay.
    world.send_trigger(zone, stranger_collider, engine::TriggerPhase::exit);
    EXPECT_EQ(wasted.bul, 1);
    EXPECT_FALSE(world.log().contains("Hela"));
}

TEST_F(DangerZone, PausedClockHoldsTheCount) {
    world.send_trigger(zone, player_collider, engine::TriggerPhase::enter);
    frames(100);
    const float held = wasted.time;
    world.time().set_time_scale(0);
    // 1000 frames would add 20 seconds on a running clock. At scale 0 each frame adds nothing, so
    // the count can be compared exactly.
    frames(1000);
    EXPECT_EQ(wasted.time, held);
    EXPECT_FALSE(lost());
}

// Both choices leave the scene, so each gets a zone of its own.
TEST_F(DangerZone, NewGameRestartsTimeAtHomeAndForgetsTheStoredPlace) { choose(&Wasted::NewGame, "ToHome"); }
TEST_F(DangerZone, MenuRestartsTimeAtTheMenuAndForgetsTheStoredPlace) { choose(&Wasted::Menu, "ToMenu"); }
