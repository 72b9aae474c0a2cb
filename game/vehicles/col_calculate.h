// ColCalculate: on a traffic vehicle. While the player drives it, an impact
// at 3 units per second or more against an object on layer 0, 10 or 13
// throws a spark at the first contact point. Only the newest spark is kept
// from one frame to the next while the player drives.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class AiVehicle;
class Rigidbody;
}  // namespace engine

class ColCalculate : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> spark;  // the effect's object template

private:
    engine::Ref<engine::Rigidbody> rig{"ColCalculate.rig"};
    engine::Ref<engine::SceneObject> sparkclone;                    // the latest spark
    engine::Vec3 pos;                                               // the latest contact point
    std::vector<engine::Ref<engine::SceneObject>> destroyparticle;  // sparks not yet removed, oldest first
    engine::Ref<engine::AiVehicle> ai_{"ColCalculate.ai"};          // this vehicle's, found on first use

public:
    void on_start() override;
    void on_frame() override;
    void on_collision_enter(const engine::Collision& collision) override;

private:
    bool driven_by_player();
};
