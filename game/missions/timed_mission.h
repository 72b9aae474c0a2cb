// What the two timed shapes of checkpoint mission share: the clock `i`, the
// flag `ind` that it runs, the warning sound on the mission's object, and the
// time-out, which shows `Timepanel` for two seconds, stops the clock, ends the
// route and offers the mission again.
#pragma once

#include "game/missions/checkpoint_mission.h"

namespace engine {
class AudioSource;
}

class TimedMission : public CheckpointMission {
public:
    static constexpr float panel_seconds = 2.0f;

    using CheckpointMission::CheckpointMission;

    float i = 0;  // the clock, in seconds
    engine::Ref<engine::SceneObject> Timepanel;
    bool ind = false;  // the clock runs

    void on_start() override;

protected:
    // The time-out's own steps of each shape, between starting the panel's
    // routine and ending the route: what shows the clock goes, the sound stops.
    virtual void stop_clock() = 0;
    void time_out();

    engine::Ref<engine::AudioSource> source{"warning sound (the AudioSource of the mission's object)"};

private:
    engine::Routine pan();
};
