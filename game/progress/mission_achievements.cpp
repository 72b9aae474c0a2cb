/*
 * Counts the ascending thresholds that `finished` exceeds and stops at the first it does not: 8
 * gives 2, 9 gives 3.
 */
#include "game/progress/mission_achievements.h"

namespace {
constexpr std::int32_t thresholds[] = {2, 5, 8, 11, 14};
}

int mission_achievements_earned(std::int32_t finished) {
    int earned = 0;
    for (std::int32_t threshold : thresholds) {
        if (finished <= threshold) break;
        ++earned;
    }
    return earned;
}
