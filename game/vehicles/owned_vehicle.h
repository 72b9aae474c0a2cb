// OwnedVehicle: on one of the player's own ground vehicles, which stand at
// their parking places from the start. It can be driven only once it is
// bought: its DrivableVehicle is enabled while the ownership flag `ind`
// names in Save (1 the motorbike, 2 the first car, 3 the second) is 1, so the
// get-in offer shows for owned vehicles alone. Without a Save it stays locked.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"

class OwnedVehicle : public engine::Behaviour {
public:
    std::int32_t ind = 1;

    void on_start() override { on_frame(); }
    void on_frame() override;
};
