/*
 * Keeps a slider's value within its range and turns pointer presses and drags into value changes.
 * Both pointer events go through follow_pointer(), which maps the pointer's x to a share of the
 * range and calls set_value(), so user input notifies listeners and bindings just as code does.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/ui/rect_layout.h"

namespace engine {

// A friend of Slider, so it can name the private value_ by member pointer.
struct SliderFields {
    static void describe(ClassBuilder<Slider>& c) {
        c.field("min_value", &Slider::min_value);
        c.field("max_value", &Slider::max_value);
        c.field("whole_numbers", &Slider::whole_numbers);
        c.field("interactable", &Slider::interactable);
        c.field("value", &Slider::value_);
        c.field("on_change", &Slider::on_change);
        c.op("set_value", &Slider::set_value);
    }
};

static const Registration<Slider> registration("Slider", &SliderFields::describe);

// Sorting the two ends lets min_value exceed max_value: with 10 and 0, an input of 12 becomes 10.
float Slider::constrained(float value) const {
    float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
    float v = clamp(value, lo, hi);
    return whole_numbers ? std::round(v) : v;
}

void Slider::set_value(float value) {
    float v = constrained(value);
    if (v == value_) return;
    value_ = v;
    // value_ is already stored, so a listener setting the same value returns early. Iterating
    // copies keeps the loops valid if a callback edits either list.
    auto listeners = listeners_;
    for (auto& listener : listeners) world().guarded(*this, "change listener", [&] { listener(v); });
    Value argument(v);
    auto bindings = on_change;
    for (const auto& binding : bindings) binding.run(*this, &argument);
}

void Slider::set_value_silently(float value) { value_ = constrained(value); }

float Slider::normalized_value() const {
    // Avoids dividing by zero. A reversed range still works: 10 to 0 at 4 gives -6 / -10 = 0.6.
    if (max_value == min_value) return 0;
    return clamp01((value_ - min_value) / (max_value - min_value));
}

void Slider::add_listener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

void Slider::on_pointer_down(const PointerEvent& event) { follow_pointer(event); }
void Slider::on_pointer_drag(const PointerEvent& event) { follow_pointer(event); }

void Slider::follow_pointer(const PointerEvent& event) {
    if (!interactable) return;
    RectLayout* layout = get_component<RectLayout>();
    Rect area = layout ? layout->screen_rect() : Rect{};
    // Without a layout or width there is no share to compute, so the value stays.
    if (area.width <= 0) return;
    float share = clamp01((event.position.x - area.x) / area.width);
    // A quarter of the way across 0 to 10 gives 2.5, which whole_numbers rounds to 3.
    set_value(lerp_unclamped(min_value, max_value, share));
}

}  // namespace engine
