// Slider: a value between a minimum and a maximum, set by code or by dragging
// the pointer across the slider's rectangle (left to right). Every change runs
// the listeners, then the bindings; a binding without its own argument passes
// the new value to an operation that takes one.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/operation_binding.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Slider : public Behaviour, public PointerHandler {
public:
    float min_value = 0;
    float max_value = 1;
    bool whole_numbers = false;
    bool interactable = true;
    std::vector<OperationBinding> on_change;

    float value() const { return value_; }
    // Clamped (and rounded with whole numbers); listeners run when it changes.
    void set_value(float value);
    // Sets the value without running listeners or bindings.
    void set_value_silently(float value);
    // The value as a share of the range, 0..1.
    float normalized_value() const;

    void add_listener(std::function<void(float)> listener);

    void on_pointer_down(const PointerEvent& event) override;
    void on_pointer_drag(const PointerEvent& event) override;

private:
    friend struct SliderFields;
    float constrained(float value) const;
    void follow_pointer(const PointerEvent& event);

    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine
