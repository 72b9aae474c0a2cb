/*
 * Adds a countdown to the checkpoint mission. StartMission raises ind, and while it is set each
 * frame takes the frame time from i, compares the player's counter with point and either stops the
 * clock or lets the time-out run. The limit is restored from j on both paths, so the next start
 * has the full time.
 */
#include "game/missions/countdown_mission.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "game/progress/point.h"
#include "game/progress/save.h"

namespace {
constexpr engine::Color white{1, 1, 1, 1};
constexpr engine::Color red{1, 0, 0, 1};
}  // namespace

void CountdownMission::on_start() {
    TimedMission::on_start();
    // i is both the scene's limit and the running clock, so the limit is saved before it is used
    // up.
    j = i;
}

void CountdownMission::StartMission() {
    CheckpointMission::StartMission();
    text->set_enabled(true);
    ind = true;
}

// The target test comes before the time-out test, so reaching the target in
// the frame the time runs out counts; both warning tests still run after the
// clock stopped, with `i` already back at the limit.
void CountdownMission::on_frame() {
    // Cut to whole seconds, so 9.7 left shows as 9.
    k = static_cast<int>(i);
    text->text = std::to_string(k);
    if (!ind) return;
    i -= frame_time();
    text->set_enabled(true);
    if (point == counter().point) {
        ind = false;
        // With a limit of 30, reaching the target as i falls to -0.1 puts it back to 30, so the
        // time-out test below fails.
        i = j;
        text->set_enabled(false);
        text->color = white;
        source->set_enabled(false);
    }
    if (i <= 0.0f) {
        i = j;
        time_out();
    }
    if (i <= warning_seconds) {
        text->color = red;
        source->set_enabled(true);
    }
}

// Leaves i alone, as on_frame restores it before calling time_out.
void CountdownMission::stop_clock() {
    text->color = white;
    source->set_enabled(false);
    ind = false;
    text->set_enabled(false);
}

void CountdownMission::describe(engine::ClassBuilder<CountdownMission>& c, const MissionRow& row) {
    describe_route(c, row);
    c.field("point", &CountdownMission::point);
    describe_prize(c, row);
    c.field("text", &CountdownMission::text);
    c.field("i", &CountdownMission::i);
    c.field("Timepanel", &CountdownMission::Timepanel);
    c.field("ind", &CountdownMission::ind);
    c.field("k", &CountdownMission::k);
    describe_operations(c, row);
}

namespace {

constexpr MissionRow rows[] = {
    {"Mission02", "Mission2", "Sign2", "GetReward2", &Save::mis2, true},
    {"Mission11", "Mission011", "Sign11", "GetReward11", &Save::mis11, true},
    {"Mission12", "Mission012", "Sign12", "GetReward12", &Save::mis12, true},
};

const auto registrations = engine::register_family<CountdownMission, rows>();

}  // namespace
