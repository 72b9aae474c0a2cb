// The large clock of a timed mission at the top of the screen: a backed panel
// with the mission's name, shown while its clock runs, whose backing darkens
// to red when the mission's warning starts (ten seconds left on a countdown,
// eight seconds into a segment). A countdown writes its own number and turns
// it red; for a segment this writes the seconds left of the twelve into
// `seconds`, red in the warning, and empties `bar` as they go.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class TimedMission;

class MissionClock : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> mission;  // carries the mission's component
    engine::Ref<engine::SceneObject> panel;
    engine::Ref<engine::Image> backing;
    engine::Ref<engine::Text> seconds;  // may be empty
    engine::Ref<engine::Image> bar;     // may be empty
    engine::Color calm_color{0.05f, 0.07f, 0.12f, 0.85f};
    engine::Color warning_color{0.3f, 0.02f, 0.02f, 0.92f};  // dark, for the red number over it

    void on_frame() override;

private:
    TimedMission& timed() const;
};
