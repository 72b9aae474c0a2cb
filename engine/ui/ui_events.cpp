/*
 * Turns the frame's mouse and touch state into enter, exit, down, drag, up and click calls on
 * scene objects. The mouse and each finger are reduced to a Change, and update() builds the event
 * from it, hit-tests the point, then settles hover before the press. What a pointer hovers, holds
 * and last did stays in its entry of pointers_ between frames; a finger's entry ends with its
 * touch. Canvases joining or leaving invalidate the hit targets that the tests read.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

bool has_handler(const SceneObject& object) {
    for (const auto& c : object.components())
        if (c->active_and_enabled() && component_cast<PointerHandler>(c.get())) return true;
    return false;
}

// The enabled check comes just before each delivery, so a handler that an earlier one switched off
// is skipped. Each call is guarded on its own component.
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
    // Removing first keeps a canvas listed once and the structure listening paired: adding it
    // again moves it to the end of the order.
    remove_canvas(canvas);
    canvases_.push_back(&canvas);
    canvas.object().listen_to_structure(true);
    targets_.invalidate();
}

void UiEvents::remove_canvas(Canvas& canvas) {
    auto it = std::find(canvases_.begin(), canvases_.end(), &canvas);
    // A canvas that is not listed returns here, before the listening is switched off a second
    // time.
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
    const auto mouse = pointers_.find(PointerEvent::mouse);
    if (mouse == pointers_.end()) return out;
    for (const auto& o : mouse->second.hovered)
        if (SceneObject* p = o.try_get()) out.push_back(p);
    return out;
}

SceneObject* UiEvents::pressed() const {
    const Pointer* newest = nullptr;
    // With the mouse's press numbered 4 and a finger's 5, the finger's object is returned; once
    // that finger lifts, the mouse's is again. Presses whose object is gone are passed over.
    for (const auto& [id, pointer] : pointers_)
        if (pointer.pressed.try_get() && (!newest || pointer.press_order > newest->press_order)) newest = &pointer;
    return newest ? newest->pressed.try_get() : nullptr;
}

bool UiEvents::pressing(const SceneObject& object) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [&](const auto& p) { return p.second.pressed.try_get() == &object; });
}

void UiEvents::latch_input() {
    const Input& input = world_.input();
    // The pointer a finger moved is that finger's, which comes as a touch.
    if (!input.pointer_from_touch()) latch_mouse(input);
    latch_fingers(input);
}

void UiEvents::latch_mouse(const Input& input) {
    Pointer& mouse = pointers_[PointerEvent::mouse];
    const Change change{input.pointer_position(), input.pointer_button_down(0), input.pointer_button(0),
                        input.pointer_button_up(0)};
    // Nothing to hear: the hover chain, the press and a drag would all stay.
    if (mouse_latched_ && change.position == mouse.last_position && !change.down && !change.up && targets_.current())
        return;
    // Until this is set the early return cannot apply, so a mouse that starts at the default
    // last_position still gets its first hit test.
    mouse_latched_ = true;
    update(PointerEvent::mouse, mouse, change);
}

void UiEvents::latch_fingers(const Input& input) {
    // A finger the input no longer reports (its lift went unseen) lets go without a click.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int id = it->first;
        const bool touching =
            std::any_of(input.touches().begin(), input.touches().end(), [&](const Touch& t) { return t.finger == id; });
        if (id == PointerEvent::mouse || touching) {
            ++it;
            continue;
        }
        Pointer& gone = it->second;
        // Marked as travelled so that the release below sends the up but no click; only a change
        // with down clears the mark.
        gone.travelled = true;
        update(id, gone, {gone.last_position, false, false, true});
        // A null hit empties the hover chain, so every object still in it hears its exit before
        // the entry is erased.
        update_hover(gone, nullptr, {gone.last_position, {}, gone.press_position, 0, id});
        it = pointers_.erase(it);
    }
    for (const Touch& t : input.touches()) {
        const bool began = t.phase == TouchPhase::began, ended = t.phase == TouchPhase::ended;
        Pointer& finger = pointers_[t.finger];
        // Starting last_position at the touch makes the first delta zero; from a default of 0, 0 a
        // touch at 300, 200 would report a move of that size.
        if (began) finger = Pointer{{}, {}, t.position, t.position};
        update(t.finger, finger, {t.position, began, !ended, ended});
        if (!ended) continue;
        // The exits follow update(), so the up and any click reach the object while it is still
        // hovered.
        update_hover(finger, nullptr, {t.position, {}, finger.press_position, 0, t.finger});
        pointers_.erase(t.finger);
    }
}

void UiEvents::update(int id, Pointer& pointer, const Change& change) {
    // The press position moves before the distance test, so a new press starts at distance zero.
    // The mark then stays until the next press: with a slop of 54 pixels, a drag of 60 and back
    // again still gives no click.
    if (change.down) {
        pointer.press_position = change.position;
        pointer.travelled = false;
    }
    if ((change.position - pointer.press_position).length() > slop()) pointer.travelled = true;
    // The delta needs the previous position, so the event is built before last_position is
    // overwritten.
    const PointerEvent event{change.position, change.position - pointer.last_position, pointer.press_position, 0, id};
    pointer.last_position = change.position;
    SceneObject* hit = raycast(change.position);
    update_hover(pointer, hit, event);
    update_press(pointer, hit, event, change);
}

// Compares the old and new chains from hit to root. Moving from one button to its sibling sends an
// exit to the first and an enter to the second, while their shared parent hears nothing. Exits run
// from the innermost object outward, enters from the outermost inward.
void UiEvents::update_hover(Pointer& pointer, SceneObject* hit, const PointerEvent& event) {
    std::vector<SceneObject*> now;
    for (SceneObject* o = hit; o; o = o->parent()) now.push_back(o);
    std::vector<SceneObject*> before;
    for (const auto& o : pointer.hovered)
        if (SceneObject* p = o.try_get()) before.push_back(p);
    for (SceneObject* o : before)
        if (!contains(now, o)) send(*o, "on_pointer_exit", [&](PointerHandler& h) { h.on_pointer_exit(event); });
    pointer.hovered.assign(now.begin(), now.end());
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (!contains(before, *it))
            send(**it, "on_pointer_enter", [&](PointerHandler& h) { h.on_pointer_enter(event); });
}

void UiEvents::update_press(Pointer& pointer, SceneObject* hit, const PointerEvent& event, const Change& change) {
    if (change.down) {
        SceneObject* target = press_receiver(hit);
        // Stored before the down is sent, so a handler asking pressing() already sees it. A press
        // that finds no receiver replaces the former one with none.
        pointer.pressed = target;
        pointer.press_order = ++presses_;
        if (target) send(*target, "on_pointer_down", [&](PointerHandler& h) { h.on_pointer_down(event); });
        return;
    }
    SceneObject* pressed = pointer.pressed.try_get();
    if (!pressed) return;
    bool moved = event.delta.x != 0 || event.delta.y != 0;
    if (change.held && moved) send(*pressed, "on_pointer_drag", [&](PointerHandler& h) { h.on_pointer_drag(event); });
    if (change.up) {
        // Cleared before the up is sent, so handlers of the up and the click no longer see the
        // object as pressed by this pointer.
        pointer.pressed.reset();
        send(*pressed, "on_pointer_up", [&](PointerHandler& h) { h.on_pointer_up(event); });
        if (!pointer.travelled && hit && hit->is_descendant_of(*pressed))
            send(*pressed, "on_pointer_click", [&](PointerHandler& h) { h.on_pointer_click(event); });
    }
}

float UiEvents::slop() const {
    const auto* screen = world_.find_service<Screen>();
    // Without a screen the slop is zero, and the strict comparison in update() still lets a press
    // that never moves click.
    if (!screen) return 0;
    return drag_slop({static_cast<float>(screen->width()), static_cast<float>(screen->height())});
}

}  // namespace engine
