// GameControlManager: the vehicle package's settings singleton. Its control
// mode tells the cameras and controls which input the player uses: 1, simple
// controls (mouse and keyboard axes), 2, touch controls (the on-screen
// joysticks). Other values are kept as they are; readers treat them as
// neither.
//
// With follow_device the mode follows the hands every frame: 2 while a finger
// is on the screen, back to 1 as soon as the mouse moves or clicks.
//
// It publishes itself in `instance` on wake; the slot empties when it is
// destroyed, and the newest manager to wake wins.
#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class GameControlManager : public Behaviour {
public:
    static constexpr int simple_controls = 1;
    static constexpr int touch_controls = 2;

    static inline Ref<GameControlManager> instance{"GameControlManager.instance"};

    int control_mode = simple_controls;
    bool follow_device = true;

    void on_wake() override { instance = this; }
    void on_frame() override;
};

// The look axes of a control mode: in mode 1 the mouse ("Mouse X", "Mouse Y"
// of the engine's input), in mode 2 the on-screen camera pad ("Camera X",
// "Camera Y" through VirtualInput), in any other mode none.
std::optional<Vec2> look_axes(World& world, int control_mode);
// Those of the manager's mode, the mouse's when there is no manager.
std::optional<Vec2> look_axes(World& world);

}  // namespace engine
