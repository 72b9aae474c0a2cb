/*
 * Shows the panel on entry and hides it on exit; both handlers test for the tag Target, so other
 * colliders leave the panel alone.
 */
#include "game/progress/get_reward.h"

#include "engine/core/registration.h"
#include "engine/physics/collider.h"

void GetReward::on_trigger_enter(engine::Collider& other) {
    if (other.object().compare_tag("Target")) RewardPanel->set_active(true);
}

void GetReward::on_trigger_exit(engine::Collider& other) {
    if (other.object().compare_tag("Target")) RewardPanel->set_active(false);
}

static const engine::Registration<GetReward> registration("GetReward", [](auto& c) {
    c.field("RewardPanel", &GetReward::RewardPanel);
});
