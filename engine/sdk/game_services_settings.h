// Scene-data and script control of the simulated game-services platform.
#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class GameServicesSettings : public Behaviour {
public:
    bool sign_in_succeeds = true;

    void on_enable() override { apply(); }

    void set_sign_in(bool succeeds);
    void apply();
};

}  // namespace engine
