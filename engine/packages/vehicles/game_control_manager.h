// GameControlManager: the vehicle package's settings singleton. Its control
// mode tells the cameras and controls which input the player uses: 1, simple
// controls (mouse and keyboard axes), 2, touch controls (the on-screen
// joysticks). Other values are kept as they are; readers treat them as
// neither.
//
// It publishes itself in `instance` on wake; the slot empties when it is
// destroyed, and the newest manager to wake wins.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {

class GameControlManager : public Behaviour {
public:
    static constexpr int simple_controls = 1;
    static constexpr int touch_controls = 2;

    static inline Ref<GameControlManager> instance{"GameControlManager.instance"};

    int control_mode = simple_controls;

    void on_wake() override { instance = this; }
};

}  // namespace engine
