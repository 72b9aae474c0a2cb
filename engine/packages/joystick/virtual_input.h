// VirtualInput: the axes that on-screen joysticks drive, by name ("Horizontal",
// "Vertical", "Camera X", "Camera Y", ...), world.service<VirtualInput>().
//
// Reading an axis gives the joystick's value while it is not zero and the
// engine's input axis of the same name otherwise, so a keyboard, a gamepad or
// a test feeding Input keeps working beside the touch controls. Joysticks read
// the pointer and touches right after input is latched, so their values are
// fresh for the physics steps and frame hooks of the same frame.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class OnScreenJoystick;

class VirtualInput : public Service {
public:
    explicit VirtualInput(World& world) : world_(world) {}

    float axis(std::string_view name) const;
    // The joysticks' value alone, 0 when none drives the axis.
    float joystick_axis(std::string_view name) const;
    void set_axis(std::string_view name, float value);

    // Joysticks take part while they are enabled on an active object.
    void add_joystick(OnScreenJoystick& joystick);
    void remove_joystick(OnScreenJoystick& joystick);

    void latch_input() override;

private:
    World& world_;
    std::map<std::string, float, std::less<>> axes_;
    std::vector<Ref<OnScreenJoystick>> joysticks_;
};

}  // namespace engine
