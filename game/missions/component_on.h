// The component of type T on the object a reference field holds. A missing
// component counts as a missing reference, named after the field.
#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/scene_object.h"

template <class T>
T& component_on(const engine::Ref<engine::SceneObject>& holder) {
    if (T* found = holder->get_component<T>()) return *found;
    throw engine::MissingReference(std::string(holder.label()) + "'s " + engine::type_name_of(typeid(T)));
}
