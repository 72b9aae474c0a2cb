// LandingGear: what a helicopter stands on. Every physics step it feels for
// the ground under the middle and the four corners of its body's footprint
// (the first solid box collider of its object), within `reach` below its
// base (the object's origin).
//
// With ground under its middle it stands: the flight controller holds it
// level and still there until it lifts off. With ground only under some
// corners (a roof's edge, the top of a slope) it cannot stand, flown or
// parked: it slides off that way at slide_speed, away from what holds it, and
// comes down level on what is below. A helicopter always stands level: the
// physics never tilts it, and the controller levels it on the ground.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace engine {

class LandingGear : public Behaviour {
public:
    float reach = 0.3f;
    float slide_speed = 3;  // units per second, off an edge
    LayerMask ground_mask = default_ray_mask;

    // Ground under its middle, as of its latest physics step.
    bool standing() const { return standing_; }
    // Ground under its middle or under any corner.
    bool touching() const { return touching_; }
    // Off the edge it stands on, at slide_speed; zero on the ground or in the air.
    Vec3 slide() const { return slide_; }
    // How far its up axis leans from the world's, in degrees.
    float tilt() const;

    void on_physics_step() override;

private:
    Vec3 half_footprint() const;

    bool standing_ = false;
    bool touching_ = false;
    Vec3 slide_;
};

}  // namespace engine
