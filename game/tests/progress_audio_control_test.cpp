/*
 * Checks which of three sound objects AudioControl leaves active as missions and vehicle rides
 * start and end. The fixture hands it the objects and the camera and starts on foot; the tests
 * then call its methods, let game time pass where a switch is delayed, and read the active flags.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "game/progress/audio_control.h"

using namespace engine;

namespace {

struct SoundBeds : ::testing::Test {
    World world;
    SceneObject& on_foot = world.create_object("AudioPlayer");
    SceneObject& driving = world.create_object("AudioVehicle");
    SceneObject& mission = world.create_object("AudioMission");
    SceneObject& camera = world.create_object("MainCamera");
    FollowCamera& follow = camera.add_component<FollowCamera>();
    AudioControl& control = world.create_object("Audio").add_component<AudioControl>();

    void SetUp() override {
        control.Audio_player = on_foot;
        control.Audio_vehicle = driving;
        control.Audio_mission = mission;
        control.Main_camera = camera;
        beds(true, false, false);
    }

    void beds(bool foot, bool vehicle, bool mission_bed) {
        on_foot.set_active(foot);
        driving.set_active(vehicle);
        mission.set_active(mission_bed);
    }
    void expect_beds(bool foot, bool vehicle, bool mission_bed) const {
        EXPECT_EQ(on_foot.active_self(), foot);
        EXPECT_EQ(driving.active_self(), vehicle);
        EXPECT_EQ(mission.active_self(), mission_bed);
    }
    // Adding 0.5 rounds to the nearest frame, so a quotient just below 130 for 2.6 s still gives
    // 130 frames.
    void run_seconds(float seconds) { world.run_frames(static_cast<int>(seconds / 0.02f + 0.5f), 0.02f); }
};

TEST_F(SoundBeds, PublishedBeforeTheFirstFrame) {
    world.step(0.02f);
    EXPECT_EQ(AudioControl::sound.try_get(), &control);
}

TEST_F(SoundBeds, MissionBedReplacesBothAndEndsOnWhatTheCameraSays) {
    control.Start_mission();
    expect_beds(false, false, true);
    control.End_mission();
    expect_beds(true, false, false);  // the follow camera is on: on foot

    control.Start_mission();
    follow.set_enabled(false);  // driving
    control.End_mission();
    expect_beds(false, true, false);
}

TEST_F(SoundBeds, VehicleBedsSwitchAfterTheirDelaysOnTheGameClock) {
    // The switch comes between 2.6 and 2.8 s of game time; the 10 s at time scale 0 count for
    // nothing.
    control.Start_vehicle();
    run_seconds(2.6f);
    expect_beds(true, false, false);
    world.time().set_time_scale(0);
    run_seconds(10);
    expect_beds(true, false, false);
    world.time().set_time_scale(1);
    run_seconds(0.2f);
    expect_beds(false, true, false);

    // The way back is shorter, between 1.4 and 1.6 s.
    control.End_vehicle();
    run_seconds(1.4f);
    expect_beds(false, true, false);
    run_seconds(0.2f);
    expect_beds(true, false, false);
}

TEST_F(SoundBeds, DuringAMissionVehicleSwitchesSilenceBothAtOnce) {
    for (bool getting_in : {true, false}) {
        // All three start active, so that silencing either bed shows as a change.
        beds(true, true, true);
        getting_in ? control.Start_vehicle() : control.End_vehicle();
        expect_beds(false, false, true);
        EXPECT_FALSE(control.is_scheduled("start_vehicle"));
        EXPECT_FALSE(control.is_scheduled("end_vehicle"));
    }
}

// Starting a mission leaves the pending switch in place: due before 2.8 s, it has turned the
// vehicle bed on beside the mission bed by 3 s.
TEST_F(SoundBeds, ScheduledSwitchRunsEvenIfAMissionStartedMeanwhile) {
    control.Start_vehicle();
    run_seconds(1);
    control.Start_mission();
    run_seconds(2);
    expect_beds(false, true, true);
}

}  // namespace
