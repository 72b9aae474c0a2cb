/*
 * Runs a clock that is advanced per frame while `ind` is set. StartMission shows the bar and sets
 * the clock running; it ends when the counter equals `Point` or through the base's time_out, which
 * calls back into stop_clock. Both endings hide the bar, disable the sound and clear `ind`.
 */
#include "game/missions/segment_mission.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "game/progress/point.h"
#include "game/progress/save.h"

void SegmentMission::StartMission() {
    slider->set_active(true);
    anim->set_bool("slid", true);
    CheckpointMission::StartMission();
    ind = true;
}

// The time-out and warning tests run whether or not the clock runs.
void SegmentMission::on_frame() {
    if (ind) {
        i += frame_time();
        if (Point == counter().point) {
            // Zeroing the clock also keeps the two tests below from firing in this frame.
            i = 0;
            ind = false;
            slider->set_active(false);
            source->set_enabled(false);
        }
    }
    if (i >= segment_seconds) {
        // Has to precede the warning test: a clock still at 12 would pass the 8-second mark and
        // re-enable the sound that stop_clock has just disabled.
        i = 0;
        time_out();
    }
    if (i >= warning_seconds) source->set_enabled(true);
}

void SegmentMission::stop_clock() {
    source->set_enabled(false);
    ind = false;
    slider->set_active(false);
}

void SegmentMission::describe(engine::ClassBuilder<SegmentMission>& c, const MissionRow& row) {
    describe_route(c, row);
    describe_prize(c, row);
    c.field("i", &SegmentMission::i);
    c.field("Timepanel", &SegmentMission::Timepanel);
    c.field("ind", &SegmentMission::ind);
    c.field("slider", &SegmentMission::slider);
    c.field("anim", &SegmentMission::anim);
    c.field("Point", &SegmentMission::Point);
    describe_operations(c, row);
}

namespace {

constexpr MissionRow rows[] = {
    {"Mission03", "Mission3", "Sign3", "GetReward3", &Save::mis3, true},
    {"Mission13", "Mission013", "Sign13", "GetReward13", &Save::mis13, true},
};

const auto registrations = engine::register_family<SegmentMission, rows>();

}  // namespace
