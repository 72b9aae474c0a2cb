// The component of type T on an object, for steps that need it: when the
// object has none, the step ends with MissingReference naming `label`, as a
// missing reference field would.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

template <class T>
T& component_on(const engine::SceneObject& object, const char* label) {
    engine::Ref<T> found{label};
    found = object.get_component<T>();
    return *found;
}
