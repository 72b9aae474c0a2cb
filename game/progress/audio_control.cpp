/*
 * Switches the beds at once when a mission starts or ends, but schedules the switch when a vehicle
 * is entered or left. While the mission bed is active, Start_vehicle and End_vehicle schedule
 * nothing and just keep the other two beds off. on_start publishes the instance through `sound`,
 * by which the timed missions' time-out reaches End_mission, so it has to run before that.
 */
#include "game/progress/audio_control.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/packages/follow_camera/follow_camera.h"

namespace {
// The beds change once getting in or out of a vehicle has played out.
constexpr float vehicle_bed_after_seconds = 2.7f;
constexpr float foot_bed_after_seconds = 1.5f;
}  // namespace

void AudioControl::Start_mission() {
    Audio_player->set_active(false);
    Audio_vehicle->set_active(false);
    Audio_mission->set_active(true);
}

void AudioControl::End_mission() {
    // The camera is asked because no record is kept here of a vehicle entered or left while the
    // mission bed was playing.
    const bool on_foot =
        engine::required_component<engine::FollowCamera>(*Main_camera, "AudioControl.Main_camera follow camera")
            .enabled();
    Audio_player->set_active(on_foot);
    Audio_vehicle->set_active(!on_foot);
    Audio_mission->set_active(false);
}

void AudioControl::Start_vehicle() {
    if (Audio_mission->active_self()) {
        Audio_player->set_active(false);
        Audio_vehicle->set_active(false);
    } else {
        // The name given here is that of the operation registered at the end, spelled with a
        // lower-case s.
        schedule("start_vehicle", vehicle_bed_after_seconds);
    }
}

void AudioControl::End_vehicle() {
    if (Audio_mission->active_self()) {
        Audio_player->set_active(false);
        Audio_vehicle->set_active(false);
    } else {
        schedule("end_vehicle", foot_bed_after_seconds);
    }
}

void AudioControl::start_vehicle() {
    Audio_player->set_active(false);
    Audio_vehicle->set_active(true);
}

void AudioControl::end_vehicle() {
    Audio_player->set_active(true);
    Audio_vehicle->set_active(false);
}

void AudioControl::on_start() { sound = this; }

static const engine::Registration<AudioControl> registration("AudioControl", [](auto& c) {
    c.field("Audio_player", &AudioControl::Audio_player);
    c.field("Audio_vehicle", &AudioControl::Audio_vehicle);
    c.field("Audio_mission", &AudioControl::Audio_mission);
    c.field("Main_camera", &AudioControl::Main_camera);
    // Two pairs of names differ only in case: the capitalised one decides and delays, the
    // lower-case one switches the beds.
    c.op("Start_mission", &AudioControl::Start_mission);
    c.op("End_mission", &AudioControl::End_mission);
    c.op("Start_vehicle", &AudioControl::Start_vehicle);
    c.op("End_vehicle", &AudioControl::End_vehicle);
    c.op("start_vehicle", &AudioControl::start_vehicle);
    c.op("end_vehicle", &AudioControl::end_vehicle);
});
