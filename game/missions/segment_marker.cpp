/*
 * Turns a trigger entry by an object tagged Target into a reset of one mission's clock, bar and
 * sound. One class serves both scene names: each row of the table pairs a registered name with the
 * mission class whose component is looked up on `mission`.
 */
#include "game/missions/segment_marker.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/physics/collider.h"
#include "game/missions/segment_mission.h"

namespace {

// The mission component of exactly the row's class: a marker of one mission
// never restarts another mission's clock.
SegmentMission& mission_on(const engine::Ref<engine::SceneObject>& holder, const char* mission_class) {
    // A missing component and one of another type end alike: the cast yields null and the
    // exception names the holder and the class.
    if (auto* found = dynamic_cast<SegmentMission*>(holder->get_component(mission_class))) return *found;
    throw engine::MissingReference(std::string(holder.label()) + "'s " + mission_class);
}

}  // namespace

void SegmentMarker::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Target")) return;
    mission_on(mission, row_.mission_class).i = 0;
    obj->set_active(false);
    obj->set_active(true);
    engine::component_on<engine::Animator>(obj).set_bool("slid", true);
    engine::component_on<engine::AudioSource>(mission).set_enabled(false);
}

void SegmentMarker::describe(engine::ClassBuilder<SegmentMarker>& c, const SegmentMarkerRow&) {
    c.field("mission", &SegmentMarker::mission);
    c.field("obj", &SegmentMarker::obj);
}

namespace {

constexpr SegmentMarkerRow rows[] = {
    {"Animsetbool", "Mission03"},
    {"Animsetbool1", "Mission13"},
};

const auto registrations = engine::register_family<SegmentMarker, rows>();

}  // namespace
