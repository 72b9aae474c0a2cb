// TrafficAroundPlayer: keeps the traffic where the player is, so that the
// streets around the player are never empty however large the city. Every
// `every` seconds it takes one traffic car that drives the streets farther
// than `radius` from the player reference (TrafficManager's), where no camera
// sees it, and puts it on a lane between `nearest` and `radius` from the
// player, where no camera sees it either and no other vehicle, walker or the
// player stands within `room`; it drives on from there at its cruising speed.
// Cars it cannot place this time stay where they are. Without a traffic
// manager with a player, or without streets, it does nothing.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class AiVehicle;
class StreetNetwork;

class TrafficAroundPlayer : public Behaviour {
public:
    float radius = 180;
    float nearest = 60;
    float every = 0.5f;  // seconds
    float room = 15;

    // Cars put near the player so far.
    int gathered() const { return gathered_; }

    void on_physics_step() override;

private:
    AiVehicle* far_car(Vec3 player);
    bool place_near(AiVehicle& car, const StreetNetwork& network, Vec3 player);

    float waited_ = 0;
    std::size_t next_ = 0;  // where the search for a far car goes on
    int gathered_ = 0;
};

}  // namespace engine
