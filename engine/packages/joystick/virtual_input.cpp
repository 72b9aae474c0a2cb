/*
 * Keeps a table of axis values by name, written by the joysticks and read before the engine's own
 * input. Latching input lets each live joystick refresh its values.
 */
#include "engine/packages/joystick/virtual_input.h"

#include <algorithm>

#include "engine/packages/joystick/on_screen_joystick.h"

namespace engine {

float VirtualInput::axis(std::string_view name) const {
    float v = joystick_axis(name);
    // A centred stick reads 0 and so hands the axis back to the engine's input.
    return v != 0 ? v : world_.input().axis(name);
}

float VirtualInput::joystick_axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

void VirtualInput::set_axis(std::string_view name, float value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        axes_.emplace(std::string(name), value);
    else
        it->second = value;
}

void VirtualInput::add_joystick(OnScreenJoystick& joystick) {
    // Removing first keeps a joystick added twice from being read twice a frame.
    remove_joystick(joystick);
    joysticks_.emplace_back(joystick);
}

void VirtualInput::remove_joystick(OnScreenJoystick& joystick) {
    // Dead references are swept out along with the joystick.
    std::erase_if(joysticks_, [&](const Ref<OnScreenJoystick>& j) { return !j || j.try_get() == &joystick; });
}

void VirtualInput::latch_input() {
    for (const auto& j : joysticks_)
        if (OnScreenJoystick* joystick = j.try_get()) joystick->read(world_.input());
}

}  // namespace engine
