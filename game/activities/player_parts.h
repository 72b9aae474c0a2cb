// The parts of the player character that the activities drive. A player
// without one ends the operation at that step, as a missing reference does,
// and the log names the field that holds the player.
#pragma once

#include "engine/core/ref.h"

namespace engine {
class Animator;
class CharacterInput;
class SceneObject;
}  // namespace engine

engine::Animator& animator_of(const engine::Ref<engine::SceneObject>& player);
engine::CharacterInput& walking_control_of(const engine::Ref<engine::SceneObject>& player);
