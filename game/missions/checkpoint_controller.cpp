/*
 * Walks the list by index, with one subscription handed from checkpoint to checkpoint. Enabling
 * resets the index and selects the first entry; each activation raises the index and either
 * selects the next entry or ends the route. Selection drops the old subscription before adding the
 * new one.
 */
#include "game/missions/checkpoint_controller.h"

#include "engine/core/registration.h"

void CheckpointController::on_enable() {
    // With an empty list nothing is touched, so the Finish object keeps whatever active state it
    // had.
    if (CheckpointsList.empty()) return;
    for (const auto& checkpoint : CheckpointsList) checkpoint->object().set_active(false);
    if (engine::SceneObject* reward_zone = Finish.try_get()) reward_zone->set_active(false);
    CheckpointId = 0;
    SetCurrentCheckpoint(CheckpointsList.front());
}

void CheckpointController::SetCurrentCheckpoint(engine::Ref<Checkpoint> checkpoint) {
    // After a restart this is still the checkpoint of the earlier run. Unsubscribing must come
    // first: if it is also the new one, hiding it later would undo the activation below.
    if (Checkpoint* previous = CurrentCheckpoint.try_get()) unsubscribe(*previous);
    CurrentCheckpoint = checkpoint;
    CurrentCheckpoint->CheckpointActivated.add(handler());
    Arrow->Target = CurrentCheckpoint->object();
    CurrentCheckpoint->object().set_active(true);
}

void CheckpointController::CheckpointActivated() {
    ++CheckpointId;
    if (engine::SceneObject* flash = Reached.try_get()) {
        flash->set_active(false);  // shown afresh: its animation and sound start again
        flash->set_active(true);
    }
    // With three checkpoints, ids 1 and 2 select the next entry; id 3 ends the route.
    if (CheckpointId < static_cast<int>(CheckpointsList.size())) {
        SetCurrentCheckpoint(CheckpointsList[static_cast<std::size_t>(CheckpointId)]);
        return;
    }
    unsubscribe(*CurrentCheckpoint);
    finish();
}

void CheckpointController::finish() {
    engine::SceneObject* reward_zone = Finish.try_get();
    if (!reward_zone) {
        Arrow->object().set_active(false);
        return;
    }
    reward_zone->set_active(true);
    Arrow->Target = *reward_zone;
}

void CheckpointController::unsubscribe(Checkpoint& checkpoint) {
    checkpoint.object().set_active(false);
    checkpoint.CheckpointActivated.remove(handler());
}

// A CheckpointId set through its field does not choose the starting point, since enabling a
// non-empty route resets it to 0.
static const engine::Registration<CheckpointController> registration("CheckpointController", [](auto& c) {
    c.field("CheckpointsList", &CheckpointController::CheckpointsList);
    c.field("Arrow", &CheckpointController::Arrow);
    c.field("CurrentCheckpoint", &CheckpointController::CurrentCheckpoint);
    c.field("CheckpointId", &CheckpointController::CheckpointId);
    c.field("Reached", &CheckpointController::Reached);
    c.field("Finish", &CheckpointController::Finish);
    c.op("SetCurrentCheckpoint", &CheckpointController::SetCurrentCheckpoint);
    c.op("CheckpointActivated", &CheckpointController::CheckpointActivated);
});
