/*
 * Takes a mission from offer to payout. Entering the zone shows the info panel, StartMission
 * switches on the route and its arrow, and ClaimReward switches them off, pays and marks the row's
 * flag in the save. StartMission sets the shared Save.ind_panel and ClaimReward clears it, so the
 * other zones stay quiet in between. The table at the end gives each class its names and its save
 * flag.
 */
#include "game/missions/checkpoint_mission.h"

#include "engine/audio/audio_source.h"
#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/physics/collider.h"
#include "game/progress/balance.h"
#include "game/progress/point.h"
#include "game/progress/save.h"

void CheckpointMission::on_start() { hide_if_done(); }

void CheckpointMission::hide_if_done() {
    // A flag of 1 marks a mission already paid out, whose start object and sign are hidden again
    // at each start.
    if (Save::save.get()->*row_.flag != 1) return;
    StartObject->set_active(false);
    Sign->set_active(false);
}

void CheckpointMission::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Target") && !Save::save->ind_panel) InfoPanel->set_active(true);
}

void CheckpointMission::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Target")) InfoPanel->set_active(false);
}

void CheckpointMission::StartMission() {
    Save::save->ind_panel = true;
    InfoPanel->set_active(false);
    Arrow->set_active(true);
    // Rows without counter panels do not register these two references, so they must not be used
    // there.
    if (row_.counter_panels) {
        CheckpointPanel->set_active(true);
        CheckpointText->set_active(true);
    }
    CheckpointController->set_active(true);  // restarts the route at its first checkpoint
}

void CheckpointMission::ClaimReward() {
    Save& save = *Save::save;
    save.ind_panel = false;
    StartObject->set_active(false);
    engine::component_on<engine::AudioSource>(AudioEffect).play();
    Arrow->set_active(false);
    if (row_.counter_panels) {
        CheckpointPanel->set_active(false);
        CheckpointText->set_active(false);
    }
    RewardPanel->set_active(false);
    CheckpointController->set_active(false);
    Sign->set_active(false);
    add_to_balance(save.money, money);
    add_to_balance(save.gem, gem);
    save.*row_.flag = 1;
    add_to_balance(save.mission_int, 1);
    save.slid();
    // The counter lives on Player, not on the mission, so it goes back to 0 before another mission
    // counts with it.
    counter().point = 0;
    save.plus_money_gem();
}

// Uses both counter panels without testing the row, so it needs a row that has them.
void CheckpointMission::stop_route() {
    Arrow->set_active(false);
    CheckpointPanel->set_active(false);
    CheckpointText->set_active(false);
    CheckpointController->set_active(false);
}

Point& CheckpointMission::counter() const { return engine::component_on<Point>(Player); }

void CheckpointMission::describe(engine::ClassBuilder<CheckpointMission>& c, const MissionRow& row) {
    describe_route(c, row);
    describe_prize(c, row);
    describe_operations(c, row);
}

namespace {

// An instance keeps a reference to its row, so the table needs static storage. The second to
// fourth strings become field and operation names, so their exact spelling matters, as in
// Mission10 with its Mission010.
constexpr MissionRow rows[] = {
    {"Mission01", "Mission1", "Sign1", "GetReward1", &Save::mis1, true},
    {"Mission04", "Mission4", "Sign4", "GetReward4", &Save::mis4, false},
    {"Mission05", "Mission5", "Sign5", "GetReward5", &Save::mis5, true},
    {"Mission06", "Mission6", "Sign6", "GetReward6", &Save::mis6, true},
    {"Mission07", "Mission7", "Sign7", "GetReward7", &Save::mis7, true},
    {"Mission08", "Mission8", "Sign8", "GetReward8", &Save::mis8, true},
    {"Mission09", "Mission9", "Sign9", "GetReward9", &Save::mis9, true},
    {"Mission10", "Mission010", "Sign10", "GetReward10", &Save::mis10, true},
    {"Mission14", "Mission014", "Sign14", "GetReward14", &Save::mis14, true},
    {"Mission15", "Mission015", "Sign15", "GetReward15", &Save::mis15, true},
};

const auto registrations = engine::register_family<CheckpointMission, rows>();

}  // namespace
