// Keeps the guide arrow floating over whatever carries the player: the
// player on foot, the vehicle they drive, the helicopter they fly. The arrow
// becomes a child of that carrier (the root of the player's hierarchy) and,
// while it shows, stands `clearance` over the top of the carrier's solid
// colliders and `ahead` in front of it, where the camera behind sees it.
// The mount lives on an object of its own, so that an arrow left hidden on a
// vehicle still comes back to the player before the vehicle goes.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace engine {
class Collider;
}

class GuideArrowMount : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<engine::SceneObject> player;
    float clearance = 1.2f;
    float ahead = 0;

    void on_frame() override;

private:
    void place(engine::SceneObject& carrier);

    std::vector<engine::Collider*> carrier_colliders_;  // kept, so that a frame allocates nothing
};
