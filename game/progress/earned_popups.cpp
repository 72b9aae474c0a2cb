/*
 * Compares Save's balances with those of the frame before and plays a timed flight for each rise.
 * Money and gems go through the same follow(), each with its own Flight, so they can run side by
 * side. One clock per flight, `seconds`, drives all phases: grow in, hold, fly, then pulse the
 * counter. on_start must record the scene's anchors before any flight, because flying overwrites
 * them.
 */
#include "game/progress/earned_popups.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "game/progress/money_format.h"
#include "game/progress/save.h"

namespace {

using engine::Vec2;

// 0.25 + 0.9 + 0.55 = 1.7 s to the landing; the pulse then ends at 2.3 s.
constexpr float flight_end = EarnedPopups::pop_seconds + EarnedPopups::hold_seconds + EarnedPopups::fly_seconds;
constexpr float pulse_end = flight_end + EarnedPopups::pulse_seconds;

Vec2 mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
float ease_in_out(float t) { return t * t * (3 - 2 * t); }

// The size a popup has at `seconds`: it grows in from half its size a little
// past its own, holds, and shrinks by half as it flies.
float popup_scale(float seconds) {
    using P = EarnedPopups;
    if (seconds < P::pop_seconds) {
        const float t = seconds / P::pop_seconds;
        // Starts at 0.5, passes 1 halfway, swells to about 1.05 at three quarters and settles at
        // 1, where the hold takes over without a jump.
        return 1 + 0.25f * std::sin(t * 3.14159265f) - 0.5f * (1 - t);
    }
    if (seconds < P::pop_seconds + P::hold_seconds) return 1;
    return 1 - 0.5f * std::clamp((seconds - P::pop_seconds - P::hold_seconds) / P::fly_seconds, 0.0f, 1.0f);
}

// How far along its way to the counter, 0 to 1.
float flown(float seconds) {
    // Negative until the hold is over, which the clamp turns into 0: the popup stays put.
    const float t = (seconds - EarnedPopups::pop_seconds - EarnedPopups::hold_seconds) / EarnedPopups::fly_seconds;
    return ease_in_out(std::clamp(t, 0.0f, 1.0f));
}

void set_scale(engine::RectLayout& layout, float s) { layout.transform().set_local_scale({s, s, 1}); }

}  // namespace

void EarnedPopups::on_start() {
    const Save* save = Save::save.try_get();
    // Starting from the current balance keeps money already owned from popping up as a rise.
    money_.seen = save ? save->money : 0;
    gem_.seen = save ? save->gem : 0;
    money_.from = money_popup->anchor_min;
    gem_.from = gem_popup->anchor_min;
    money_popup->object().set_active(false);
    gem_popup->object().set_active(false);
}

void EarnedPopups::on_frame() {
    const Save* save = Save::save.try_get();
    if (!save) return;
    follow(money_, save->money, money_popup, money_words, money_counter);
    follow(gem_, save->gem, gem_popup, gem_words, gem_counter);
}

void EarnedPopups::follow(Flight& flight, std::int32_t balance, engine::Ref<engine::RectLayout>& popup,
                          engine::Ref<engine::Text>& words, engine::Ref<engine::RectLayout>& counter) {
    if (balance > flight.seen) {
        // A popup still on its way takes the new amount; one that landed starts again.
        const bool on_its_way = flight.seconds >= 0 && flight.seconds < flight_end;
        // With "+500" still on its way, a rise of 200 makes it "+700" and the clock runs on; after
        // landing, the same rise starts a new "+200".
        flight.amount = (on_its_way ? flight.amount : 0) + (balance - flight.seen);
        if (!on_its_way) {
            flight.seconds = 0;
            // The new flight may cut off a pulse, which would leave the counter enlarged until the
            // next landing.
            set_scale(*counter, 1);
        }
        words->text = "+" + format_money(flight.amount);
    }
    // Updated on a fall as well, so that earning after spending counts from the lower balance.
    flight.seen = balance;
    if (flight.seconds < 0) return;
    flight.seconds += frame_time();
    engine::RectLayout& p = *popup;
    engine::RectLayout& c = *counter;
    if (flight.seconds >= pulse_end) {
        flight.seconds = -1;
        // Sets the exact size again, as the last pulse frame rarely falls on the end of the sine.
        set_scale(c, 1);
        return;
    }
    const bool flying = flight.seconds < flight_end;
    p.object().set_active(flying);
    if (flying) {
        const float t = flown(flight.seconds);
        // Read before the anchors and offsets below are overwritten.
        const Vec2 size = p.size_delta();
        // The centre's offset from the anchor goes from zero to that of the counter's centre while
        // the anchor itself moves across. Both are needed to land on the counter, and both rely on
        // the shared parent.
        const Vec2 at = mix({0, 0}, (c.offset_min + c.offset_max) * 0.5f, t);
        p.anchor_min = p.anchor_max = mix(flight.from, c.anchor_min, t);
        p.offset_min = at - size * 0.5f;
        p.offset_max = at + size * 0.5f;
        set_scale(p, popup_scale(flight.seconds));
        return;
    }
    const float t = (flight.seconds - flight_end) / pulse_seconds;  // 0 to 1 after landing
    // Half a sine wave: with a scale of 1.4 the counter peaks at 1.4 after 0.3 s and is back at 1
    // after 0.6 s.
    set_scale(c, 1 + (pulse_scale - 1) * std::sin(t * 3.14159265f));
}

static const engine::Registration<EarnedPopups> registration("EarnedPopups", [](auto& c) {
    c.field("money_popup", &EarnedPopups::money_popup);
    c.field("money_words", &EarnedPopups::money_words);
    c.field("money_counter", &EarnedPopups::money_counter);
    c.field("gem_popup", &EarnedPopups::gem_popup);
    c.field("gem_words", &EarnedPopups::gem_words);
    c.field("gem_counter", &EarnedPopups::gem_counter);
    // At 1 the counter doesn't pulse.
    c.field("pulse_scale", &EarnedPopups::pulse_scale);
});
