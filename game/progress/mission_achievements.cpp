/*
 * Counts thresholds met, relying on their ascending order: 7 missions meet 3 and 6, giving 2.
 */
#include "game/progress/mission_achievements.h"

int mission_achievements_earned(std::int32_t finished) {
    int earned = 0;
    for (std::int32_t needed : achievement_missions) {
        if (finished < needed) break;
        ++earned;
    }
    return earned;
}
