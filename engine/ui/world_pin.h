// WorldPin: keeps a UI object over a point of the world, as the main camera
// sees it: a name tag or a price sign that reads the same at any distance.
//
// After every frame it places its object's RectLayout (anchored to the
// parent's lower-left corner) at the screen point of `target` raised by
// `lift`, and scales it down with the distance, to `far_scale` at
// `max_distance`; near an edge it is kept whole on the screen. Its children
// show only while that point lies on the screen, in front of the camera and
// within `max_distance` of it; with no target (it was destroyed) or no main
// camera they stay hidden.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class WorldPin : public Behaviour {
public:
    Ref<SceneObject> target;
    Vec3 lift{0, 2, 0};
    float max_distance = 120;
    float near_distance = 15;  // nearer than this the pin keeps its full size
    float far_scale = 0.6f;

    // Whether the pin is shown now: the last frame found its point in view.
    bool shown() const { return shown_; }

    void on_start() override;
    void on_after_frame() override;

private:
    void show_children(bool show);

    bool shown_ = true;
};

}  // namespace engine
