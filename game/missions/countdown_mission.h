// A checkpoint mission against a time limit: the player must bring the
// checkpoint counter to `point` before `i` seconds run out. The whole seconds
// left show in `text`, which turns red with a warning sound in the last ten.
// Running out shows the time-out panel for two seconds and offers the mission
// again.
#pragma once

#include "engine/ui/text.h"
#include "game/missions/timed_mission.h"

class CountdownMission : public TimedMission {
public:
    static constexpr float warning_seconds = 10.0f;

    using TimedMission::TimedMission;

    int point = 0;  // the target count
    engine::Ref<engine::Text> text;
    int k = 0;  // whole seconds last shown

    void on_start() override;
    void on_frame() override;
    void StartMission() override;

    static void describe(engine::ClassBuilder<CountdownMission>& c, const MissionRow& row);

private:
    void stop_clock() override;

    float j = 0;  // the limit, kept from the scene value of `i`
};
