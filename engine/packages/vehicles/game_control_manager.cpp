/*
 * Keeps the control mode in step with the device in use and turns a mode into look axes. on_frame
 * rewrites control_mode from the frame's input. The two look_axes functions turn a mode into axes,
 * one for a mode the caller passes and one for the current manager's, so a read made before
 * on_frame in a frame still sees the previous mode.
 */
#include "engine/packages/vehicles/game_control_manager.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/joystick/virtual_input.h"

namespace engine {

static const Registration<GameControlManager> registration("GameControlManager", [](auto& c) {
    c.field("control_mode", &GameControlManager::control_mode);
    c.field("follow_device", &GameControlManager::follow_device);
});

void GameControlManager::on_frame() {
    if (!follow_device) return;
    const Input& input = world().input();
    // Touch is tested first, so a frame with both a finger down and mouse use ends in touch mode.
    // With neither, the mode stays as it was: lifting the last finger does not by itself leave
    // touch mode.
    if (input.touch_count() > 0)
        control_mode = touch_controls;
    else if (input.mouse_used())
        control_mode = simple_controls;
}

}  // namespace engine

namespace engine {

std::optional<Vec2> look_axes(World& world, int control_mode) {
    if (control_mode == GameControlManager::simple_controls) {
        const Input& input = world.input();
        return Vec2{input.axis("Mouse X"), input.axis("Mouse Y")};
    }
    if (control_mode == GameControlManager::touch_controls) {
        const VirtualInput& pad = world.service<VirtualInput>();
        return Vec2{pad.axis("Camera X"), pad.axis("Camera Y")};
    }
    return std::nullopt;
}

std::optional<Vec2> look_axes(World& world) {
    const GameControlManager* manager = GameControlManager::instance.try_get();
    return look_axes(world, manager ? manager->control_mode : GameControlManager::simple_controls);
}

}  // namespace engine
