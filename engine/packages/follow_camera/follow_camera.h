// FollowCamera: the on-foot third-person camera. After every frame it moves
// its object towards a place behind and above the target and looks at the
// pivot, the target's position raised by target_offset.y (x shifts the pivot
// to the target's right, z to its front). Game code sets target_offset.y to
// frame a swimmer or an exercise; disabling the component freezes the camera.
//
// The wanted place is `distance` behind the pivot along the target's heading
// and `height` above it; the camera reaches it with critically damped
// smoothing of smooth_time seconds on the game clock, and starts there.
// Without a target it stays where it is.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class FollowCamera : public Behaviour {
public:
    Ref<SceneObject> target;
    Vec3 target_offset{0, 1.7f, 0};
    float distance = 4;
    float height = 1;
    float smooth_time = 0.15f;

    Vec3 pivot() const;         // needs a target
    Vec3 wanted_place() const;  // needs a target

    void on_start() override;
    void on_after_frame() override;

private:
    void look_at_pivot();

    Vec3 velocity_;
};

}  // namespace engine
