#include "game/flow/prompt_zone.h"

#include "engine/physics/collider.h"

void PromptZone::on_start() {
    if (row_.hidden_at_start) prompt->set_active(false);
}

void PromptZone::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag(row_.tag)) prompt->set_active(true);
}

void PromptZone::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag(row_.tag)) prompt->set_active(false);
}

void PromptZone::describe(engine::ClassBuilder<PromptZone>& c, const Row& row) {
    c.field(row.prompt_field, &PromptZone::prompt);
}

namespace {

constexpr PromptZone::Row rows[] = {
    {"HorseControl", "sit", "Player", true},         // the mount button, at the horse
    {"InOutShip", "GetIn", "HandleTrigger2", true},  // a get-in button, for a vehicle's handle
    {"GetReward", "RewardPanel", "Target", false},   // a mission's reward panel, for the player's target
};

const auto registrations = engine::register_family<PromptZone, rows>();

}  // namespace
