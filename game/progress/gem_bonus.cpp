/*
 * Adds one gem to the save through the saturating add, then calls the save's plus_gem; without a
 * save the operation does nothing.
 */
#include "game/progress/gem_bonus.h"

#include "engine/core/registration.h"
#include "game/progress/balance.h"
#include "game/progress/save.h"

void GemBonus::Plus_gem() {
    Save* save = Save::save.try_get();
    if (!save) return;
    add_to_balance(save->gem, 1);
    save->plus_gem();
}

static const engine::Registration<GemBonus> registration("Money_gem_plus",
                                                         [](auto& c) { c.op("Plus_gem", &GemBonus::Plus_gem); });
