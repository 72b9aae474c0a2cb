// What keeps a third-person camera out of things: the camera is a sphere a
// little larger than the corners of its near plane, which no collider (but
// its target's own) may come between it and the pivot it looks at; it never
// comes so near the pivot that it stands in the target's head; and the floor
// under the pivot and the ceiling over it bound its pitch, so that turning the
// view up never puts it under the floor nor turning it down through a roof.
#pragma once

#include <cmath>

#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace engine {

class Physics;
class SceneObject;

namespace camera_clearance {

inline constexpr float radius = 0.3f;           // a near plane of 0.15 at 60 degrees, up to 21:9
inline constexpr float nearest = 1.1f;          // from the pivot: nearer, the camera is in the head
inline constexpr float highest_pitch = 88;      // a view blocked behind rises to nearly straight down
inline constexpr float floor_clearance = 0.4f;  // of the camera's centre over the floor, under the ceiling

struct Room {
    float floor = -INFINITY;
    float ceiling = INFINITY;
};

// The floor under the pivot and the ceiling over it, on `mask`, the target's
// own hierarchy aside.
Room room_around(Physics& physics, Vec3 pivot, LayerMask mask, const SceneObject& target);

// How far from the pivot along `back` (unit length) the camera may stand, up
// to `wanted`.
float clear_reach(Physics& physics, Vec3 pivot, Vec3 back, float wanted, LayerMask mask, const SceneObject& target);

// The pitch nearest `pitch` within [lowest, highest] at which the camera's
// height over the pivot, height_at(pitch), keeps it inside the room; the
// height grows with the pitch (a positive pitch looks down).
template <class HeightAt>
float pitch_in_room(float pitch, float lowest, float highest, Room room, float pivot_y, HeightAt height_at) {
    const float low = room.floor + floor_clearance - pivot_y, high = room.ceiling - floor_clearance - pivot_y;
    const auto fits = [&](float p, bool under_ceiling) {
        return under_ceiling ? height_at(p) <= high : height_at(p) >= low;
    };
    for (bool under_ceiling : {false, true}) {
        if (fits(pitch, under_ceiling)) continue;
        // Bisect towards the end of the range that looks away from the surface met.
        float bad = pitch, good = under_ceiling ? lowest : highest;
        if (!fits(good, under_ceiling)) return good;
        for (int i = 0; i < 16; ++i) {
            const float mid = (bad + good) / 2;
            (fits(mid, under_ceiling) ? good : bad) = mid;
        }
        pitch = good;
    }
    return pitch;
}

// The pitch, raised as little as needed, at which reach_at(pitch) keeps the
// camera out of the target's head: a camera backed into a wall looks down
// over the target from above, at most at `highest`. The pitch itself when
// none does.
template <class ReachAt>
float pitch_clear_of_target(float pitch, float highest, ReachAt reach_at) {
    if (reach_at(pitch) >= nearest) return pitch;
    for (float raised = pitch + 10; raised < highest + 10; raised += 10) {
        const float p = std::fmin(raised, highest);
        if (reach_at(p) >= nearest) return p;
    }
    return pitch;
}

}  // namespace camera_clearance

}  // namespace engine
