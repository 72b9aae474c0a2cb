/*
 * Credits one gem with the saturating add before calling the save's plus_gem, and does nothing
 * while there is no save.
 */
#include "game/progress/money_gem_plus.h"

#include "engine/core/registration.h"
#include "game/progress/balance.h"
#include "game/progress/save.h"

void Money_gem_plus::Plus_gem() {
    Save* save = Save::save.try_get();
    if (!save) return;
    add_to_balance(save->gem, 1);
    save->plus_gem();
}

static const engine::Registration<Money_gem_plus> registration("Money_gem_plus", [](auto& c) {
    c.op("Plus_gem", &Money_gem_plus::Plus_gem);
});
