// AddRig: on a street prop. A vehicle running into it makes it a physical
// body for 5 seconds, so it falls over; once no camera sees it, it is put
// back where it stood.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class Renderer;
}

class AddRig : public engine::Behaviour {
public:
    void on_start() override;
    void on_frame() override;
    void on_trigger_enter(engine::Collider& other) override;

private:
    engine::Vec3 pos;  // where the prop stood before the first frame
    engine::Quat rot;
    engine::Ref<engine::Renderer> rend{"AddRig.rend"};
    bool trig = false;  // knocked over and not yet put back
};
