// AudioON: plays its object's audio source when anything enters its volume.
#pragma once

#include "engine/core/behaviour.h"

class AudioON : public engine::Behaviour {
public:
    void on_trigger_enter(engine::Collider& other) override;
};
