// A checkpoint mission in segments: from each segment marker the player has
// twelve seconds to the next one. The clock `i` counts up from 0, a marker sets
// it back to 0, a time bar shows it, and from eight seconds on a warning
// sound plays. Reaching `Point` checkpoints stops the clock; running out
// shows the time-out panel for two seconds and offers the mission again.
#pragma once

#include "game/missions/timed_mission.h"

namespace engine {
class Animator;
}

class SegmentMission : public TimedMission {
public:
    static constexpr float segment_seconds = 12.0f;
    static constexpr float warning_seconds = 8.0f;

    using TimedMission::TimedMission;

    engine::Ref<engine::SceneObject> slider;  // the time bar
    engine::Ref<engine::Animator> anim;       // the time bar's, with the bool "slid"
    int Point = 0;                            // the target count (not the counter component)

    void on_frame() override;
    void StartMission() override;

    static void describe(engine::ClassBuilder<SegmentMission>& c, const MissionRow& row);

private:
    void stop_clock() override;
};
