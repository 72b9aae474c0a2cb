/*
 * Rewrites the label each frame from the zone's own timer, keeping no clock here.
 */
#include "game/flow/danger_countdown.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/ui/text.h"
#include "game/flow/wasted.h"

void DangerCountdown::on_frame() {
    const float left = std::max(0.0f, Wasted::allowed_seconds - zone->time);
    // Rounding up turns 5.8 seconds inside, 6.2 left, into 7; 0 appears only when no time is left.
    text->text = words + " " + std::to_string(static_cast<int>(std::ceil(left)));
}

static const engine::Registration<DangerCountdown> registration("DangerCountdown", [](auto& c) {
    c.field("zone", &DangerCountdown::zone);
    c.field("text", &DangerCountdown::text);
    c.field("words", &DangerCountdown::words);
});
