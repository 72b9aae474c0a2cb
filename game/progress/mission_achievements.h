#pragma once

#include <array>
#include <cstdint>

// The missions each of the five achievements asks for, in order.
inline constexpr std::array<std::int32_t, 5> achievement_missions{3, 6, 9, 12, 15};

// How many of the five mission achievements `finished` missions have earned:
// the first needs more than 2, then more than 5, 8, 11 and 14.
int mission_achievements_earned(std::int32_t finished);
