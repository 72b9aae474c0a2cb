// EarnedPopups: makes every rise of the money and the gems seen. When Save's
// balance grows, a popup saying how much ("+500") pops up where the scene put
// it (near the middle of the screen), holds, then flies into its counter,
// which pulses as it lands. A rise while a popup is on its way adds to it.
// Spending shows nothing here.
//
// Each popup is a UI object beside its counter (the same parent), whose
// RectLayout it moves from where the scene put it to the counter's place; its
// Text says the amount. The counter grows by `pulse_scale` and eases back.
#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class RectLayout;
class Text;
}  // namespace engine

class EarnedPopups : public engine::Behaviour {
public:
    static constexpr float pop_seconds = 0.25f;   // growing in
    static constexpr float hold_seconds = 0.9f;   // read where it popped up
    static constexpr float fly_seconds = 0.55f;   // into the counter
    static constexpr float pulse_seconds = 0.6f;  // the counter's, once it landed

    engine::Ref<engine::RectLayout> money_popup;
    engine::Ref<engine::Text> money_words;
    engine::Ref<engine::RectLayout> money_counter;
    engine::Ref<engine::RectLayout> gem_popup;
    engine::Ref<engine::Text> gem_words;
    engine::Ref<engine::RectLayout> gem_counter;
    float pulse_scale = 1.4f;

    void on_start() override;
    void on_frame() override;

    // A popup from a rise to the landing of its pulse.
    struct Flight {
        std::int32_t seen = 0;    // the balance last seen
        std::int32_t amount = 0;  // said by the popup now
        float seconds = -1;       // since it popped up; negative when idle
        engine::Vec2 from;        // the popup's anchor as the scene put it: where it shows first
    };

private:
    void follow(Flight& flight, std::int32_t balance, engine::Ref<engine::RectLayout>& popup,
                engine::Ref<engine::Text>& words, engine::Ref<engine::RectLayout>& counter);

    Flight money_;
    Flight gem_;
};
