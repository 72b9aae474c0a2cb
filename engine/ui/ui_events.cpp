/*
 * Turns the latched pointer state into enter, exit, down, drag, up and click calls on scene
 * objects. latch_input() hit-tests once, then updates the hover chain before the press, both from
 * the same hit and event. Hovered and pressed objects are held as Refs between frames and looked
 * up again when needed. Canvases join and leave through add_canvas() and remove_canvas(), which
 * also invalidate the hit targets.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace engine {

namespace {

// Uses the same test as send(), so an object chosen by press_receiver() has a component to deliver
// to.
bool has_handler(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->active_and_enabled() && component_cast<PointerHandler>(c.get())) return true;
    return false;
}

// Delivers to every enabled handler on the object itself; parents are not visited.
template <class F>
void send(SceneObject& object, const char* hook, F&& deliver) {
    World& world = object.world();
    // By index: a handler may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Behaviour* b = object.components()[i].get();
        if (!b->active_and_enabled()) continue;
        if (auto* handler = component_cast<PointerHandler>(b)) world.guarded(*b, hook, [&] { deliver(*handler); });
    }
}

bool contains(const std::vector<SceneObject*>& list, const SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
}

}  // namespace

void UiEvents::add_canvas(Canvas& canvas) {
    // Removing first prevents duplicates, keeps the structure listening paired, and moves a canvas
    // added again to the end of the order.
    remove_canvas(canvas);
    canvases_.push_back(&canvas);
    canvas.object().listen_to_structure(true);
    targets_.invalidate();
}

void UiEvents::remove_canvas(Canvas& canvas) {
    auto it = std::find(canvases_.begin(), canvases_.end(), &canvas);
    // An unknown canvas is ignored, so its listening is not switched off without having been
    // switched on.
    if (it == canvases_.end()) return;
    canvases_.erase(it);
    canvas.object().listen_to_structure(false);
    targets_.invalidate();
}

SceneObject* UiEvents::raycast(Vec2 point) { return targets_.hit(canvases_, point); }

SceneObject* UiEvents::press_receiver(SceneObject* hit) {
    SceneObject* target = hit;
    while (target && !has_handler(*target)) target = target->parent();
    return target;
}

std::vector<SceneObject*> UiEvents::hovered() const {
    std::vector<SceneObject*> out;
    // Objects that no longer exist are skipped.
    for (const auto& o : hovered_)
        if (SceneObject* p = o.try_get()) out.push_back(p);
    return out;
}

void UiEvents::latch_input() {
    const Input& input = world_.input();
    Vec2 position = input.pointer_position();
    const bool button_changed = input.pointer_button_down(0) || input.pointer_button_up(0);
    // Nothing to hear: the hover chain, the press and a drag would all stay.
    if (latched_ && position == last_position_ && !button_changed && targets_.current()) return;
    latched_ = true;
    // Kept until the next press, so drag, up and click events all carry the point where the press
    // began.
    if (input.pointer_button_down(0)) press_position_ = position;
    // The delta needs the previous position, so last_position_ is overwritten only afterwards:
    // from (7, 5) to (10, 5) gives (3, 0).
    PointerEvent event{position, position - last_position_, press_position_, 0};
    last_position_ = position;
    SceneObject* hit = raycast(position);
    update_hover(hit, event);
    update_press(hit, event);
}

// Compares the old and new chains from hit to root. Moving from child A to sibling B under P sends
// exit to A and enter to B, while P hears nothing.
void UiEvents::update_hover(SceneObject* hit, const PointerEvent& event) {
    std::vector<SceneObject*> now;
    for (SceneObject* o = hit; o; o = o->parent()) now.push_back(o);
    std::vector<SceneObject*> before = hovered();
    for (SceneObject* o : before)
        if (!contains(now, o)) send(*o, "on_pointer_exit", [&](PointerHandler& h) { h.on_pointer_exit(event); });
    // Replaced between the two passes: exit handlers still see the old chain in hovered(), enter
    // handlers the new one.
    hovered_.assign(now.begin(), now.end());
    // Reversed so that parents are entered before their children.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!contains(before, *it))
            send(**it, "on_pointer_enter", [&](PointerHandler& h) { h.on_pointer_enter(event); });
}

void UiEvents::update_press(SceneObject* hit, const PointerEvent& event) {
    const Input& input = world_.input();
    if (input.pointer_button_down(0)) {
        SceneObject* target = press_receiver(hit);
        // Assigned even when null, so a press on empty space clears any earlier one.
        pressed_ = target;
        if (target) send(*target, "on_pointer_down", [&](PointerHandler& h) { h.on_pointer_down(event); });
        return;
    }
    // Drags go to the object that took the press, wherever the pointer is now.
    SceneObject* pressed = pressed_.try_get();
    if (!pressed) return;
    bool moved = event.delta.x != 0 || event.delta.y != 0;
    if (input.pointer_button(0) && moved)
        send(*pressed, "on_pointer_drag", [&](PointerHandler& h) { h.on_pointer_drag(event); });
    if (input.pointer_button_up(0)) {
        // Cleared before delivery, so pressed() is already null inside up and click handlers.
        pressed_.reset();
        send(*pressed, "on_pointer_up", [&](PointerHandler& h) { h.on_pointer_up(event); });
        // Releasing over nothing, or outside the pressed object's hierarchy, ends the press
        // without a click.
        if (hit && hit->is_descendant_of(*pressed))
            send(*pressed, "on_pointer_click", [&](PointerHandler& h) { h.on_pointer_click(event); });
    }
}

}  // namespace engine
