/*
 * Raises the event when a Target enters an object tagged checkpoint, or straight away through the
 * goal operation.
 */
#include "game/missions/checkpoint.h"

#include "engine/core/log.h"
#include "engine/core/registration.h"
#include "engine/physics/collider.h"

void Checkpoint::on_trigger_enter(engine::Collider& other) {
    if (!object().compare_tag("checkpoint")) return;
    if (!other.object().compare_tag("Target")) return;
    log().info("Activate");
    // Logged before the raise, because a handler may remove itself from the list while running.
    log().info(CheckpointActivated.describe());
    CheckpointActivated.raise();
}

void Checkpoint::goal() { CheckpointActivated.raise(); }

static const engine::Registration<Checkpoint> registration("Checkpoint",
                                                           [](auto& c) { c.op("goal", &Checkpoint::goal); });
