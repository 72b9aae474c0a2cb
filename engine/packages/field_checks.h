// Checks of the packages' field values from scene data (see ClassBuilder::field).
#pragma once

#include <string>

#include "engine/core/error.h"

namespace engine::package_checks {

// Written as a negated comparison so that NaN is refused too: every ordering test with NaN is
// false, and `v < 0` would let it through.
inline void not_negative(const float& v) {
    if (!(v >= 0)) throw DataError("must not be negative, found " + std::to_string(v));
}

// Refuses NaN in the same way, and 0 as well.
inline void positive(const float& v) {
    if (!(v > 0)) throw DataError("must be greater than 0, found " + std::to_string(v));
}

inline void not_negative_count(const int& v) {
    if (v < 0) throw DataError("must not be negative, found " + std::to_string(v));
}

inline void positive_count(const int& v) {
    if (v < 1) throw DataError("must be at least 1, found " + std::to_string(v));
}

}  // namespace engine::package_checks
