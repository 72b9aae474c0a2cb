// UiEvents: each frame, right after input is latched, hit-tests the pointer
// against the rectangles of the UI's raycast targets (see hit_targets.h) and
// sends the pointer events. A frame in which the pointer stood still, no
// button went down or up and the UI did not change sends nothing and keeps
// the last hit, without looking at the UI again.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_targets.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class UiEvents : public Service {
public:
    explicit UiEvents(World& world) : world_(world), targets_(world) {}

    void latch_input() override;

    // Canvases take part while they are enabled on an active object.
    void add_canvas(Canvas& canvas);
    void remove_canvas(Canvas& canvas);

    // The object of the topmost raycast target at a screen point, if any.
    SceneObject* raycast(Vec2 screen_point);
    // The object that a press on `hit` goes to: the nearest one, from the hit
    // upward, with an enabled pointer handler.
    static SceneObject* press_receiver(SceneObject* hit);
    // The canvases taking part, in the order they were enabled.
    const std::vector<Canvas*>& canvases() const { return canvases_; }
    // The objects the pointer is over now, the hit one first.
    std::vector<SceneObject*> hovered() const;
    // The object that took the current press, if any.
    SceneObject* pressed() const { return pressed_.try_get(); }

private:
    void update_hover(SceneObject* hit, const PointerEvent& event);
    void update_press(SceneObject* hit, const PointerEvent& event);

    World& world_;
    std::vector<Canvas*> canvases_;  // each leaves as it is disabled, before it can be destroyed
    HitTargets targets_;
    bool latched_ = false;
    std::vector<Ref<SceneObject>> hovered_;
    Ref<SceneObject> pressed_;
    Vec2 press_position_;
    Vec2 last_position_;
};

}  // namespace engine
