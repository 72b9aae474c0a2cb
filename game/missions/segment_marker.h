// A marker along a segment mission's route: the player passing it starts the
// mission's segment clock again from zero, restarts the time bar and silences
// the warning sound, whether or not the mission runs.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/registration.h"

struct SegmentMarkerRow {
    const char* class_name;     // "Animsetbool"
    const char* mission_class;  // the mission component on `mission`: "Mission03"
};

class SegmentMarker : public engine::Behaviour {
public:
    explicit SegmentMarker(const SegmentMarkerRow& row) : row_(row) {}

    engine::Ref<engine::SceneObject> mission;  // the mission and its warning sound
    engine::Ref<engine::SceneObject> obj;      // the time bar, with the bool "slid"

    void on_trigger_enter(engine::Collider& other) override;

    static void describe(engine::ClassBuilder<SegmentMarker>& c, const SegmentMarkerRow& row);

private:
    const SegmentMarkerRow& row_;
};
