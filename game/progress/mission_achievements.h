#pragma once

#include <cstdint>

// How many of the five mission achievements `finished` missions have earned:
// the first needs more than 2, then more than 5, 8, 11 and 14.
int mission_achievements_earned(std::int32_t finished);
