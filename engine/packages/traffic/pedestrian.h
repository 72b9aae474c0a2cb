// Pedestrian: a walker of the traffic package. It joins the sidewalk nearest
// it and walks from corner to corner of the junctions' sidewalks (see
// street_network.h); at each corner it goes on along another side or over a
// crossing, chosen at random, and waits at a crossing with lights until its
// walk signal; over a crossing it hurries. Each walker keeps to a place of
// its own across the sidewalk, within its edges. When
// the player stands ahead of it, nearer than keep_clear, it steps aside,
// away from the player, and slows; it stops rather than walk into the player.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class StreetNetwork;

class Pedestrian : public Behaviour {
public:
    float speed = 1.5f;       // walking, units per second
    float keep_clear = 2.5f;  // how near ahead the player comes before it steps aside
    float step_aside = 1.4f;  // how far it steps

    // The way it walks, unit length and level.
    Vec3 heading() const { return direction_; }

    void on_enable() override;
    void on_disable() override;
    void on_physics_step() override;

private:
    bool join(const StreetNetwork& network);
    void choose_walk(const StreetNetwork& network, int corner);
    void set_walk(const StreetNetwork& network, int walk, bool forward);
    float avoid_player(Vec3 here, Vec3 right, float dt);

    int walk_ = -1;        // the stretch of sidewalk or crossing it is on
    bool forward_ = true;  // from the walk's corner a to b
    Vec3 from_, direction_ = Vec3::forward();
    bool facing_ = false;  // turned to direction_
    float along_ = 0;
    float side_ = 0;   // its own place across the sidewalk
    float aside_ = 0;  // stepped aside from the player
    bool waiting_ = false;
};

}  // namespace engine
