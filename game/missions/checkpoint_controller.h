// A mission's route: shows only the checkpoint that is due, moves on when the
// player reaches it and keeps the guide arrow aimed at it. Activating the
// route object restarts the route at its first checkpoint.
//
// Two optional objects serve a player who follows the route: `Reached` is
// shown afresh at every checkpoint reached (a flash and its sound), and
// `Finish` (the reward zone) is hidden until the last checkpoint is reached,
// when the arrow, instead of hiding, turns to it. Without a Finish the route
// ends by hiding the arrow.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/missions/checkpoint.h"
#include "game/missions/look_at_target_controller.h"

class CheckpointController : public engine::Behaviour {
public:
    std::vector<engine::Ref<Checkpoint>> CheckpointsList;
    engine::Ref<LookAtTargetController> Arrow;
    engine::Ref<Checkpoint> CurrentCheckpoint;  // empty until the route first starts
    int CheckpointId = 0;
    engine::Ref<engine::SceneObject> Reached;  // may be empty
    engine::Ref<engine::SceneObject> Finish;   // may be empty

    void on_enable() override;
    void SetCurrentCheckpoint(engine::Ref<Checkpoint> checkpoint);
    // Raised by the due checkpoint: advances the route.
    void CheckpointActivated();

private:
    Handler handler() { return Handler::to<&CheckpointController::CheckpointActivated>(*this, "CheckpointActivated"); }
    void unsubscribe(Checkpoint& checkpoint);
    void finish();
};
