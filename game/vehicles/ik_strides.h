// IKStrides: on the horse. While the horse's current animation state is not
// tagged "Idle", its two stride handles sit in the rider's hands; while it
// is, they ease back to their rest places. Without a rider they stay put.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class HorseController;
}

class IKStrides : public engine::Behaviour {
private:
    engine::Ref<engine::HorseController> myHorse{"IKStrides.myHorse"};

public:
    engine::Ref<engine::SceneObject> StrideHandle_L;
    engine::Ref<engine::SceneObject> StrideHandle_R;

private:
    engine::Vec3 LocalStride_L;  // rest local positions
    engine::Vec3 LocalStride_R;
    engine::Ref<engine::SceneObject> riderHand_L{"IKStrides.riderHand_L (the rider's LeftHand bone)"};
    engine::Ref<engine::SceneObject> riderHand_R{"IKStrides.riderHand_R (the rider's RightHand bone)"};

public:
    void on_start() override;
    void on_frame() override;

private:
    void ease_to_rest(engine::SceneObject& handle, engine::Vec3 rest) const;
};
