/*
 * Throws sparks for the player's own collisions and clears away the older ones. The collision
 * callback appends each new spark to destroyparticle, and on_frame trims that list from the front;
 * both first ask whether the player is driving.
 */
#include "game/vehicles/col_calculate.h"

#include "engine/core/registration.h"
#include "engine/core/required.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

namespace {
constexpr float min_impact_speed = 3;
constexpr engine::LayerMask sparking_layers = engine::LayerMask::of({0, 10, 13});
}  // namespace

void ColCalculate::on_start() { rig = get_component<engine::Rigidbody>(); }

// Every traffic car asks each frame, so the lookup is kept; it is made again
// only once the AiVehicle it found is gone.
bool ColCalculate::driven_by_player() {
    if (!ai_) ai_ = engine::required_component<engine::AiVehicle>(object(), "the AiVehicle of this vehicle");
    return ai_->status == engine::VehicleStatus::player;
}

void ColCalculate::on_collision_enter(const engine::Collision& collision) {
    if (!driven_by_player()) return;
    // This is the vehicle's own speed when the callback runs, not the relative speed of the two
    // bodies, so a standing car that is struck throws no spark below the limit.
    if (rig->velocity.length() < min_impact_speed) return;
    if (!sparking_layers.contains(collision.layer())) return;
    if (collision.contacts.empty()) return;
    const engine::ContactPoint& first = collision.contacts.front();
    log().info(engine::to_string(first));
    pos = first.point;
    sparkclone = world().clone(*spark, pos, engine::Quat::identity());
    destroyparticle.push_back(sparkclone);
}

// With sparks a, b and c listed, a and b are destroyed and c stays. The size check also keeps
// end() - 1 valid when the list is empty.
void ColCalculate::on_frame() {
    if (!driven_by_player() || destroyparticle.size() <= 1) return;
    for (auto it = destroyparticle.begin(); it != destroyparticle.end() - 1; ++it)
        if (engine::SceneObject* old = it->try_get()) world().destroy(*old);  // a spark may end by itself
    destroyparticle.erase(destroyparticle.begin(), destroyparticle.end() - 1);
}

static const engine::Registration<ColCalculate> registration("ColCalculate",
                                                             [](auto& c) { c.field("spark", &ColCalculate::spark); });
