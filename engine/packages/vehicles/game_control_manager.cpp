#include "engine/packages/vehicles/game_control_manager.h"

#include "engine/core/registration.h"

namespace engine {

static const Registration<GameControlManager> registration("GameControlManager", [](auto& c) {
    c.field("control_mode", &GameControlManager::control_mode);
});

}  // namespace engine
