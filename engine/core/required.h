// Lookups an operation cannot do without. An empty result ends the operation
// as an empty reference does: a MissingReference, logged by the engine under
// the name given.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/scene_object.h"

namespace engine {

template <class T>
T& required(T* found, const std::string& what) {
    if (!found) throw MissingReference(what);
    return *found;
}

template <class T>
T& required_component(const SceneObject& object, const std::string& what) {
    return required(object.get_component<T>(), what);
}

// The component of type T on the object a reference field holds, named after
// the field when missing ("fit1.player's Animator").
template <class T>
T& component_on(const Ref<SceneObject>& holder) {
    return required(holder->get_component<T>(), std::string(holder.label()) + "'s " + type_name_of(typeid(T)));
}

}  // namespace engine
