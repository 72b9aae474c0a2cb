// One checkpoint of a mission route. Reaching it raises CheckpointActivated,
// to which the route controller subscribes while this checkpoint is due.
#pragma once

#include "engine/core/behaviour.h"
#include "game/missions/handler_list.h"

class Checkpoint : public engine::Behaviour {
public:
    HandlerList CheckpointActivated;

    void on_trigger_enter(engine::Collider& other) override;
    // Raises the event as reaching the checkpoint does, without tag tests or log lines.
    void goal();
};
