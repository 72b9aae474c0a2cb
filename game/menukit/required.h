// A lookup result the kit cannot do without: an empty one ends the operation
// as any missing reference does, logged by the engine under `what`.
#pragma once

#include "engine/core/ref.h"

template <class T>
T& required(T* found, const char* what) {
    engine::Ref<T> ref(what);
    ref = found;
    return *ref;
}
