// component_cast<T>(component): the component as a T when its class is T or
// derives from it, else null; what dynamic_cast answers, without its cost on
// the paths every frame takes (component lookups by type). The answer depends
// only on the component's class, so it is worked out once for each registered
// class and kept, by the class's index in the registry. Components of
// classes that were never registered are cast each time.
//
// The kept answers are shared by every world: use from the main thread.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/behaviour.h"

namespace engine {

namespace detail {

inline constexpr std::ptrdiff_t not_worked_out = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t not_a_match = PTRDIFF_MAX;

// Per registered class: from the component's address to its T part, or one
// of the two marks above.
template <class T>
std::vector<std::ptrdiff_t>& cast_offsets() {
    static std::vector<std::ptrdiff_t> offsets;
    return offsets;
}

template <class T>
std::ptrdiff_t work_out_offset(Behaviour* b) {
    T* t = dynamic_cast<T*>(b);
    if (!t) return not_a_match;
    return reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(b);
}

}  // namespace detail

template <class T>
T* component_cast(Behaviour* b) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, Behaviour>) {
        return b;
    } else {
        const std::int32_t index = b->class_index();
        if (index < 0) return dynamic_cast<T*>(b);
        auto& offsets = detail::cast_offsets<T>();
        if (static_cast<std::size_t>(index) >= offsets.size())
            offsets.resize(static_cast<std::size_t>(index) + 1, detail::not_worked_out);
        std::ptrdiff_t& offset = offsets[static_cast<std::size_t>(index)];
        if (offset == detail::not_worked_out) offset = detail::work_out_offset<T>(b);
        if (offset == detail::not_a_match) return nullptr;
        if constexpr (std::is_base_of_v<Behaviour, T>)
            return static_cast<T*>(b);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(b) + offset);
    }
}

}  // namespace engine
