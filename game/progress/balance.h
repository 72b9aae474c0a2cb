// Money, gems and the finished-mission count only ever grow by additions that
// stop at the end of the 32-bit range: a wrapped sum is undefined behaviour,
// and a balance wrapped negative would block every purchase.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline void add_to_balance(std::int32_t& balance, std::int32_t amount) {
    using limits = std::numeric_limits<std::int32_t>;
    const std::int64_t sum = std::int64_t{balance} + amount;
    balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, limits::min(), limits::max()));
}
