// UiEvents: each frame, right after input is latched, hit-tests the pointers
// against the rectangles of the UI's raycast targets (see hit_targets.h) and
// sends the pointer events (pointer_events.h): the mouse's pointer while the
// mouse moved it last, and every finger on the screen as a pointer of its
// own. A frame in which the mouse's pointer stood still, no button went down
// or up and the UI did not change sends the mouse nothing and keeps its last
// hit, without looking at the UI again.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/input.h"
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
    // The objects the mouse's pointer is over now, the hit one first.
    std::vector<SceneObject*> hovered() const;
    // The object that took the newest press still held, by any pointer, if any.
    SceneObject* pressed() const;
    // Whether any pointer holds a press on the object.
    bool pressing(const SceneObject& object) const;

private:
    struct Pointer {
        std::vector<Ref<SceneObject>> hovered;
        Ref<SceneObject> pressed;
        Vec2 press_position;
        Vec2 last_position;
        bool travelled = false;         // went farther than the drag slop since its press
        std::uint64_t press_order = 0;  // which press is newest
    };
    struct Change {
        Vec2 position;
        bool down = false, held = false, up = false;
    };

    void latch_mouse(const Input& input);
    void latch_fingers(const Input& input);
    void update(int id, Pointer& pointer, const Change& change);
    void update_hover(Pointer& pointer, SceneObject* hit, const PointerEvent& event);
    void update_press(Pointer& pointer, SceneObject* hit, const PointerEvent& event, const Change& change);
    float slop() const;

    World& world_;
    std::vector<Canvas*> canvases_;  // each leaves as it is disabled, before it can be destroyed
    HitTargets targets_;
    bool mouse_latched_ = false;
    std::map<int, Pointer> pointers_;  // PointerEvent::mouse and each finger on the screen
    std::uint64_t presses_ = 0;
};

}  // namespace engine
