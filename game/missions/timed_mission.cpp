/*
 * Looks up the warning sound at start and carries out the shared time-out, leaving the clock's own
 * shutdown to the derived class.
 */
#include "game/missions/timed_mission.h"

#include "engine/audio/audio_source.h"
#include "game/progress/audio_control.h"
#include "game/progress/point.h"
#include "game/progress/save.h"

void TimedMission::on_start() {
    source = get_component<engine::AudioSource>();
    hide_if_done();
}

void TimedMission::time_out() {
    Timepanel->set_active(true);
    // The routine hides the panel later on its own; the steps below do not wait for it.
    start_routine(pan());
    stop_clock();
    Save::save->ind_panel = false;
    stop_route();
    counter().point = 0;
    AudioControl::sound->End_mission();
}

engine::Routine TimedMission::pan() {
    co_await engine::wait_seconds(panel_seconds);
    Timepanel->set_active(false);
}
