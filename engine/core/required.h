// Lookups an operation cannot do without. An empty result ends the operation
// as an empty reference does: a MissingReference, logged by the engine under
// the name given.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/scene_object.h"

namespace engine {

// `what` is a view, so that naming it costs nothing while the lookup succeeds.
template <class T>
T& required(T* found, std::string_view what) {
    if (!found) throw MissingReference(std::string(what));
    return *found;
}

template <class T>
T& required_component(const SceneObject& object, std::string_view what) {
    return required(object.get_component<T>(), what);
}

// The component of type T on the object a reference field holds, named after
// the field when missing ("fit1.player's Animator").
template <class T>
T& component_on(const Ref<SceneObject>& holder) {
    return required(holder->get_component<T>(), std::string(holder.label()) + "'s " + type_name_of(typeid(T)));
}

}  // namespace engine
