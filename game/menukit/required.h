// Lookups the kit cannot do without: an empty result ends the operation as
// any missing reference does, logged by the engine under `what`.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/scene_object.h"

template <class T>
T& required(T* found, const char* what) {
    engine::Ref<T> ref(what);
    ref = found;
    return *ref;
}

template <class T>
T& required_component(const engine::SceneObject& object, const char* what) {
    return required(object.get_component<T>(), what);
}
