/*
 * Polls the mission each frame and mirrors its state into the UI, keeping none of its own. The
 * running flag decides whether the panel shows, the concrete type of the mission decides how its
 * clock is read, and the number and bar are written for segments alone.
 */
#include "game/missions/mission_clock.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/countdown_mission.h"
#include "game/missions/segment_mission.h"

TimedMission& MissionClock::timed() const {
    if (auto* found = mission->get_component<TimedMission>()) return *found;
    throw engine::MissingReference(std::string(mission.label()) + "'s timed mission");
}

void MissionClock::on_frame() {
    TimedMission& m = timed();
    panel->set_active(m.ind);
    if (!m.ind) return;
    const auto* segment = dynamic_cast<const SegmentMission*>(&m);
    // The comparisons point opposite ways because a segment's clock counts up from 0, while a
    // countdown's `i` is the time left.
    const bool warning = segment ? m.i >= SegmentMission::warning_seconds : m.i <= CountdownMission::warning_seconds;
    backing->color = warning ? warning_color : calm_color;
    if (!segment) return;
    // Keeps a clock that has run past twelve from giving a negative number or fill.
    const float left = std::clamp(SegmentMission::segment_seconds - m.i, 0.0f, SegmentMission::segment_seconds);
    if (engine::Text* t = seconds.try_get()) {
        // Rounded up, so 0 appears when no time is left: at `i` = 8.5, 3.5 s remain, the text says
        // 4 and the bar stands at about 0.29.
        t->text = std::to_string(static_cast<int>(std::ceil(left)));
        t->color = warning ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
    if (engine::Image* b = bar.try_get()) b->fill_amount = left / SegmentMission::segment_seconds;
}

static const engine::Registration<MissionClock> registration("MissionClock", [](auto& c) {
    c.field("mission", &MissionClock::mission);
    c.field("panel", &MissionClock::panel);
    c.field("backing", &MissionClock::backing);
    c.field("seconds", &MissionClock::seconds);
    c.field("bar", &MissionClock::bar);
    c.field("calm_color", &MissionClock::calm_color);
    c.field("warning_color", &MissionClock::warning_color);
});
