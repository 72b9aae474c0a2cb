// The fifteen missions and the two segment markers: each member's names,
// field order, operations and completion flag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/class_registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "game/missions/countdown_mission.h"
#include "game/missions/segment_marker.h"
#include "game/missions/segment_mission.h"
#include "game/progress/point.h"
#include "game/progress/save.h"

using namespace engine;

namespace {

// Countdown and segment missions both derive from CheckpointMission; checkpoint here means a
// mission that is neither of the two.
enum class Shape { checkpoint, countdown, segment };

// What one mission class must look like. start_object and sign are names of fields, reward is the
// name of an operation, and flag is a member pointer, so the same row can be checked against any
// Save object.
struct Member {
    const char* name;
    Shape shape;
    const char* start_object;
    const char* sign;
    const char* reward;
    std::int32_t Save::*flag;
    bool counter_panels;
};

// Written out because the names do not follow from the number alone: the start object is Mission9
// for the ninth but Mission010 for the tenth, and Mission04 is the one row without counter panels.
const Member members[] = {
    {"Mission01", Shape::checkpoint, "Mission1", "Sign1", "GetReward1", &Save::mis1, true},
    {"Mission02", Shape::countdown, "Mission2", "Sign2", "GetReward2", &Save::mis2, true},
    {"Mission03", Shape::segment, "Mission3", "Sign3", "GetReward3", &Save::mis3, true},
    {"Mission04", Shape::checkpoint, "Mission4", "Sign4", "GetReward4", &Save::mis4, false},
    {"Mission05", Shape::checkpoint, "Mission5", "Sign5", "GetReward5", &Save::mis5, true},
    {"Mission06", Shape::checkpoint, "Mission6", "Sign6", "GetReward6", &Save::mis6, true},
    {"Mission07", Shape::checkpoint, "Mission7", "Sign7", "GetReward7", &Save::mis7, true},
    {"Mission08", Shape::checkpoint, "Mission8", "Sign8", "GetReward8", &Save::mis8, true},
    {"Mission09", Shape::checkpoint, "Mission9", "Sign9", "GetReward9", &Save::mis9, true},
    {"Mission10", Shape::checkpoint, "Mission010", "Sign10", "GetReward10", &Save::mis10, true},
    {"Mission11", Shape::countdown, "Mission011", "Sign11", "GetReward11", &Save::mis11, true},
    {"Mission12", Shape::countdown, "Mission012", "Sign12", "GetReward12", &Save::mis12, true},
    {"Mission13", Shape::segment, "Mission013", "Sign13", "GetReward13", &Save::mis13, true},
    {"Mission14", Shape::checkpoint, "Mission014", "Sign14", "GetReward14", &Save::mis14, true},
    {"Mission15", Shape::checkpoint, "Mission015", "Sign15", "GetReward15", &Save::mis15, true},
};

// Lets the test look at every flag after a reward, not just the expected one, so a mission that
// also set another's flag would be caught.
std::int32_t Save::*const all_flags[] = {&Save::mis1,  &Save::mis2,  &Save::mis3,  &Save::mis4,  &Save::mis5,
                                         &Save::mis6,  &Save::mis7,  &Save::mis8,  &Save::mis9,  &Save::mis10,
                                         &Save::mis11, &Save::mis12, &Save::mis13, &Save::mis14, &Save::mis15};

// Builds the names in registration order, which matters because the whole vectors are compared.
// Mission04 gets 2 + 4 + 4 = 10 names; Mission02 gets 2 + 2 + 4 + 1 + 4 + 5 = 18, with its point
// ahead of the start object. The segment missions' Point is a different name, and comes last.
std::vector<std::string> expected_fields(const Member& m) {
    std::vector<std::string> out = {"Arrow", "InfoPanel"};
    if (m.counter_panels) out.insert(out.end(), {"CheckpointPanel", "CheckpointText"});
    out.insert(out.end(), {"RewardPanel", "CheckpointController", "Player", "AudioEffect"});
    if (m.shape == Shape::countdown) out.push_back("point");
    out.insert(out.end(), {m.start_object, m.sign, "money", "gem"});
    if (m.shape == Shape::countdown) out.insert(out.end(), {"text", "i", "Timepanel", "ind", "k"});
    if (m.shape == Shape::segment) out.insert(out.end(), {"i", "Timepanel", "ind", "slider", "anim", "Point"});
    return out;
}

bool has_shape(const Behaviour& b, Shape shape) {
    switch (shape) {
        case Shape::countdown:
            return dynamic_cast<const CountdownMission*>(&b) != nullptr;
        case Shape::segment:
            return dynamic_cast<const SegmentMission*>(&b) != nullptr;
        default:
            // The cast to CheckpointMission succeeds for the derived shapes as well, so those have
            // to be ruled out one by one.
            return dynamic_cast<const CheckpointMission*>(&b) && !dynamic_cast<const CountdownMission*>(&b) &&
                   !dynamic_cast<const SegmentMission*>(&b);
    }
}

// A world holding a progress store and one mission whose every reference is set.
struct OneMission {
    // Owns the scene objects; save and mission below point into it and are valid as long as it is.
    World world;
    Save* save = nullptr;
    CheckpointMission* mission = nullptr;

    explicit OneMission(const ClassInfo& info) {
        SceneObject& progress = world.create_object("Progress");
        // The store goes in ahead of the mission, so it is already there when the mission
        // component is added.
        save = static_cast<Save*>(&progress.add_component(ClassRegistry::global().find("Save")->instantiate()));
        save->mission_image = world.create_object("Marker");
        SceneObject& zone = world.create_object("Zone");
        mission = static_cast<CheckpointMission*>(&zone.add_component(info.instantiate()));
        // Each reference gets an object of its own, so taking the reward does not meet an unset
        // one. The list compiles only while these eight fields share one type.
        for (auto* ref : {&mission->Arrow, &mission->InfoPanel, &mission->CheckpointPanel, &mission->CheckpointText,
                          &mission->RewardPanel, &mission->CheckpointController, &mission->StartObject, &mission->Sign})
            *ref = world.create_object("Part");
        SceneObject& player = world.create_object("Player");
        // Any value but 0 would do: the reward must bring it to 0, and a counter starting there
        // would prove nothing.
        player.add_component<Point>().point = 3;
        mission->Player = player;
        SceneObject& effect = world.create_object("Effect");
        effect.add_component<AudioSource>();
        mission->AudioEffect = effect;
    }
};

}  // namespace

TEST(MissionFamily, EachMemberHasItsNamesAndSetsItsOwnFlag) {
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        const ClassInfo* info = ClassRegistry::global().find(m.name);
        // Must stop the test rather than just record a failure, since info is dereferenced right
        // below.
        ASSERT_NE(info, nullptr);
        std::vector<std::string> fields;
        for (const FieldInfo& f : info->fields) fields.push_back(f.name);
        EXPECT_EQ(fields, expected_fields(m));
        EXPECT_NE(info->find_operation("StartMission"), nullptr);
        EXPECT_NE(info->find_operation(m.reward), nullptr);
        // Together with the two lookups above this rules out any further operation.
        EXPECT_EQ(info->operations.size(), 2u);

        OneMission one(*info);
        EXPECT_TRUE(has_shape(*one.mission, m.shape));
        EXPECT_EQ(one.mission->class_name(), m.name);
        // Invoked by its registered name with no StartMission before it. For Mission02, mis2 must
        // then be 1 and the other fourteen flags 0.
        one.world.invoke(*one.mission, m.reward);
        for (auto flag : all_flags) EXPECT_EQ(one.save->*flag, flag == m.flag ? 1 : 0);
        EXPECT_EQ(one.save->mission_int, 1);
        EXPECT_EQ(one.mission->Player->get_component<Point>()->point, 0);
    }
}

TEST(MissionFamily, SegmentMarkersRestartOnlyTheirOwnMission) {
    struct Case {
        const char* marker;
        const char* mission;
        bool restarts;
    };
    // The last row pairs Mission13's marker with Mission03: both are segment missions, yet the
    // marker must not accept the other's.
    const Case cases[] = {
        {"Animsetbool", "Mission03", true}, {"Animsetbool1", "Mission13", true}, {"Animsetbool1", "Mission03", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.marker) + " on " + c.mission);
        const ClassInfo* marker_info = ClassRegistry::global().find(c.marker);
        ASSERT_NE(marker_info, nullptr);
        std::vector<std::string> fields;
        for (const FieldInfo& f : marker_info->fields) fields.push_back(f.name);
        EXPECT_EQ(fields, (std::vector<std::string>{"mission", "obj"}));

        OneMission one(*ClassRegistry::global().find(c.mission));
        // With a sound source here and an animator on the bar, a matching pair is expected to
        // restart without a MissingReference.
        one.mission->object().add_component<AudioSource>();
        auto& segments = static_cast<SegmentMission&>(*one.mission);
        // Not 0, so that a restart, which sets it to 0, can be told from no change.
        segments.i = 5;
        SceneObject& bar = one.world.create_object("Bar");
        bar.add_component<Animator>();
        SceneObject& marker_object = one.world.create_object("Marker");
        // Both marker classes derive from SegmentMarker, which holds the two fields set below.
        auto& marker = static_cast<SegmentMarker&>(marker_object.add_component(marker_info->instantiate()));
        marker.mission = one.mission->object();
        marker.obj = bar;
        SceneObject& player = one.world.create_object("Visitor");
        player.set_tag("Target");
        auto& collider = player.add_component<BoxCollider>();

        // Drops whatever the setup logged, so the check below sees the trigger's lines alone.
        one.world.log().clear();
        // Delivered directly, so no physics step or overlap is needed. With the wrong mission the
        // MissingReference ends up in the log instead of reaching the test, and i keeps its 5.
        one.world.send_trigger(marker_object, collider, TriggerPhase::enter);
        EXPECT_EQ(segments.i, c.restarts ? 0.0f : 5.0f);
        EXPECT_EQ(one.world.log().contains("MissingReference"), !c.restarts);
    }
}
