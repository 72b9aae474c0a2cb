// What the simulated ad networks show a player at the screen: a banner strip
// where each banner is, and over everything a full-screen ad that waits for
// the player. An interstitial offers its close button after a few seconds; a
// video (a reward video, or the secondary network's video placement) counts
// down to its end with a skip button after a few seconds. The outcome goes
// back to the network as the player made it: watched to the end, skipped,
// closed. The game's reward logic follows from that as it does headless.
#pragma once

#include <optional>
#include <string>

#include "app/render/ui_renderer.h"
#include "engine/core/world.h"
#include "engine/sdk/ad_simulation.h"

namespace quarnel::render {

class AdOverlay {
public:
    static constexpr float close_after_seconds = 5;
    static constexpr float video_seconds = 15;

    // Tells the networks whether a player is there to decide; without one,
    // full-screen ads end as the scene's ad settings say and only banners show.
    AdOverlay(engine::World& world, bool player_at_screen);

    // `seconds` of real time passed with the ad on screen; a video that
    // reaches its end is watched.
    void update(engine::World& world, float seconds);
    // Whether a full-screen ad is up, which takes every pointer and touch.
    bool covers_screen(engine::World& world) const;
    // A click or tap that ended at a screen point; true when the ad took it.
    bool click(engine::World& world, engine::Vec2 screen_point, int width, int height);
    void draw(engine::World& world, UiRenderer& ui, int width, int height) const;

    // Where the close or skip button sits on a screen of that size.
    static engine::Rect button_rect(int width, int height);

private:
    bool button_shown() const { return seconds_ >= close_after_seconds; }

    std::string label_;  // of the ad being timed
    float seconds_ = 0;
};

}  // namespace quarnel::render
