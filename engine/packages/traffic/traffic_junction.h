// TrafficJunction: marks where streets of the traffic package meet. Each
// junction names the junctions it has a straight street to, along x or z;
// a street is named on either end or both. The traffic's vehicles and walkers
// keep to the streets these make (see street_network.h), with the lanes,
// sidewalks and crossings of the TrafficManager's street sizes.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class TrafficJunction : public Behaviour {
public:
    std::vector<Ref<TrafficJunction>> streets;

    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
