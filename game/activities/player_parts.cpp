/*
 * Looks up a component on the player and turns a null result into a MissingReference, so callers
 * get a reference they need not test.
 */
#include "game/activities/player_parts.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/error.h"
#include "engine/core/scene_object.h"
#include "engine/packages/character/character_input.h"

namespace {

template <class T>
T& part_of(const engine::Ref<engine::SceneObject>& player, const char* part) {
    if (T* found = player->get_component<T>()) return *found;
    // The message joins the reference's label and the part: a label of "player" gives "player's
    // Animator".
    throw engine::MissingReference(std::string(player.label()) + "'s " + part);
}

}  // namespace

engine::Animator& animator_of(const engine::Ref<engine::SceneObject>& player) {
    return part_of<engine::Animator>(player, "Animator");
}

engine::CharacterInput& walking_control_of(const engine::Ref<engine::SceneObject>& player) {
    return part_of<engine::CharacterInput>(player, "CharacterInput");
}
