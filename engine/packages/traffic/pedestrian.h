// Pedestrian: a walker of the traffic package. It joins the sidewalk nearest
// it and walks from corner to corner of the junctions' sidewalks (see
// street_network.h); at each corner it goes on along another side or over a
// crossing, chosen at random, and waits at a crossing with lights until its
// walk signal; over a crossing it hurries. Each walker keeps to a place of
// its own across the sidewalk, within its edges. When
// the player stands ahead of it, nearer than keep_clear, it steps aside,
// away from the player, and slows; it stops rather than walk into the player.
//
// A car the player drives is watched wherever the walker is: one that will
// reach it within look_ahead seconds (or stands against it) makes it jump
// out of the car's way, sideways, at dodge_speed, off the sidewalk if need
// be; it walks back once the way is clear. One that hits it anyway (moving
// faster than a walk) knocks it out of the car's body and over: it is thrown
// clear, lies for down_seconds, gets up and walks back to its place. A car
// never passes through a walker.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class DrivableVehicle;
class StreetNetwork;

class Pedestrian : public Behaviour {
public:
    float speed = 1.5f;        // walking, units per second
    float keep_clear = 2.5f;   // how near ahead the player comes before it steps aside
    float step_aside = 1.4f;   // how far it steps
    float look_ahead = 1.2f;   // seconds: how soon a car would reach it for it to jump aside
    float dodge_speed = 4.5f;  // units per second
    float down_seconds = 2;    // lying, once knocked over

    // Knocked over by a car: falling, lying or getting up.
    bool knocked() const { return knocked_for_ >= 0; }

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
    void walk(float dt);
    void watch_cars(Vec3 here, float dt);
    void knock(const DrivableVehicle& car, Vec3 here);
    void lie(float dt);

    int walk_ = -1;        // the stretch of sidewalk or crossing it is on
    bool forward_ = true;  // from the walk's corner a to b
    Vec3 from_, direction_ = Vec3::forward();
    bool facing_ = false;  // turned to direction_
    float along_ = 0;
    float side_ = 0;   // its own place across the sidewalk
    float aside_ = 0;  // stepped aside from the player
    bool waiting_ = false;
    bool placed_ = false;  // place_ holds where it walks (or stands, without sidewalks)
    Vec3 place_;
    Vec3 off_way_;            // out of a car's way, added to its place
    float knocked_for_ = -1;  // seconds since it was knocked over; -1 on its feet
    Vec3 thrown_;             // its slide along the ground while it falls
    Vec3 fall_axis_;
};

}  // namespace engine
