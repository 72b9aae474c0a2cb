/*
 * Credits 1000 to the save's money when an object tagged Target enters and asks the world to
 * destroy the pickup 0.1 seconds later. Without a save nothing is credited, but the pickup still
 * goes.
 */
#include "game/progress/money_pickup.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/progress/balance.h"
#include "game/progress/save.h"

namespace {
constexpr std::int32_t pickup_value = 1000;
constexpr float collected_after_seconds = 0.1f;  // long enough to see it rise
}  // namespace

void MoneyPickup::on_trigger_enter(engine::Collider& other) {
    if (!other.object().compare_tag("Target")) return;
    if (Save* save = Save::save.try_get()) add_to_balance(save->money, pickup_value);
    world().destroy(object(), collected_after_seconds);
}

void MoneyPickup::on_trigger_stay(engine::Collider& other) {
    if (!other.object().compare_tag("Target")) return;
    // At 13 units per second, the 0.1 seconds left allow a rise of about 1.3 units.
    transform().translate(engine::Vec3::up() * (speed * frame_time()));
}

static const engine::Registration<MoneyPickup> registration("money",
                                                            [](auto& c) { c.field("Text", &MoneyPickup::Text); });
