/*
 * Times, draws and ends the full-screen ad that the ad simulation reports, and draws banner strips
 * while there is none. The ad is asked for anew in each call; the overlay itself keeps just a
 * label and the seconds counted for it. The update call advances that clock and ends a video at
 * its full length, a click can end an ad once the button is due, and drawing only reads the clock.
 * Clicks and drawing share one button rectangle, so both must be given the same screen size.
 */
#include "app/render/ad_overlay.h"

#include <algorithm>
#include <cmath>

#include "app/render/icon_glyphs.h"

namespace quarnel::render {

namespace {

using engine::AdOnScreen;
using engine::Color;
using engine::Rect;
using Kind = DrawnUi::Kind;

constexpr Color shade{0.05f, 0.06f, 0.1f, 0.96f};
constexpr Color card{0.98f, 0.62f, 0.2f, 1};
constexpr Color banner_colour{0.97f, 0.97f, 1, 0.95f};
constexpr Color ink{0.1f, 0.12f, 0.2f, 1};
constexpr Color white{1, 1, 1, 1};
constexpr Color bar_track{1, 1, 1, 0.25f};
constexpr Color bar_fill{1, 0.85f, 0.2f, 1};
constexpr float reference_width = 1024, reference_height = 576;

// Screen pixels per unit of the HUD canvases' 1024 x 576 layout, scaled as
// they are (halfway between width and height), so an ad's buttons and text
// are the size of the HUD's.
float unit(int width, int height) {
    // The root of the product is the geometric mean of both scales: 2048 x 1152 gives 2, while
    // 2048 x 576 gives about 1.41.
    return std::sqrt(static_cast<float>(width) / reference_width * static_cast<float>(height) / reference_height);
}

// A secondary ad counts as a video whatever its kind, so it gets the countdown and the skip button
// too.
bool is_video(const AdOnScreen& ad) { return ad.kind == AdOnScreen::Kind::reward_video || ad.secondary; }

// Rounding up keeps a countdown from showing 0 while time is left: 4.2 reads 5, and anything below
// zero reads 0.
std::string whole_seconds(float s) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s)))); }

// Where a banner of `size` (in units) sits for its position.
Rect banner_rect(const engine::BannerOnScreen& b, int width, int height) {
    const float u = unit(width, height);
    const float w = static_cast<float>(b.size.width) * u, h = static_cast<float>(b.size.height) * u;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    using P = engine::AdPosition;
    // Positions that are neither left nor right are centred across, and y counts up from the
    // bottom edge. On 1024 x 576 a 320 x 50 banner at `top` lands at x = 352, y = 526.
    const bool top = b.position == P::top || b.position == P::top_left || b.position == P::top_right;
    const bool left = b.position == P::top_left || b.position == P::bottom_left;
    const bool right = b.position == P::top_right || b.position == P::bottom_right;
    const float x = left ? 0 : right ? W - w : (W - w) / 2;
    const float y = b.position == P::center ? (H - h) / 2 : top ? H - h : 0;
    return {x, y, w, h};
}

}  // namespace

AdOverlay::AdOverlay(engine::World& world, bool player_at_screen) {
    engine::set_player_at_screen(world, player_at_screen);
}

Rect AdOverlay::button_rect(int width, int height) {
    const float u = unit(width, height);
    // On 1024 x 576 this spans x 874 to 1004 and y 506 to 556, 20 units in from the top and right
    // edges.
    return {static_cast<float>(width) - 150 * u, static_cast<float>(height) - 70 * u, 130 * u, 50 * u};
}

bool AdOverlay::covers_screen(engine::World& world) const { return engine::ad_on_screen(world).has_value(); }

void AdOverlay::update(engine::World& world, float seconds) {
    const std::optional<AdOnScreen> ad = engine::ad_on_screen(world);
    if (!ad) {
        // Forgetting the label makes the next ad start from zero even when it carries the same
        // one.
        label_.clear();
        return;
    }
    if (ad->label != label_) {
        label_ = ad->label;
        seconds_ = 0;
        world.log().info("ads: " + label_ + " on screen");
    }
    seconds_ += seconds;
    // Only videos are ended by the clock; an interstitial waits for its button.
    if (is_video(*ad) && seconds_ >= video_seconds) {
        world.log().info("ads: the player watched " + label_ + " to its end");
        engine::end_ad_on_screen(world, engine::AdViewer::watches);
        label_.clear();
    }
}

bool AdOverlay::click(engine::World& world, engine::Vec2 point, int width, int height) {
    const std::optional<AdOnScreen> ad = engine::ad_on_screen(world);
    if (!ad) return false;
    // Before five seconds have been counted a press ends nothing, yet it is still reported as
    // taken, so the caller can keep it from the game.
    if (button_shown() && button_rect(width, height).contains(point)) {
        const bool video = is_video(*ad);
        world.log().info("ads: the player " + std::string(video ? "skipped " : "closed ") + label_);
        // An interstitial closed once it lets the player is one seen through.
        engine::end_ad_on_screen(world, video ? engine::AdViewer::skips : engine::AdViewer::watches);
        label_.clear();
    }
    return true;
}

void AdOverlay::draw(engine::World& world, UiRenderer& ui, int width, int height) const {
    UiPainter& painter = ui.painter();
    const float u = unit(width, height);
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const std::optional<AdOnScreen> ad = engine::ad_on_screen(world);
    if (!ad) {
        for (const engine::BannerOnScreen& banner : engine::banners_on_screen(world)) {
            const Rect r = banner_rect(banner, width, height);
            painter.panel(r, banner_colour, 6 * u);
            ui.add_drawn({Kind::panel, r, "ad:banner", {}, true, banner_colour.a});
            ui.text("Ad  \u2022  Quarnel Puzzle: play free", {r.x + 8 * u, r.y, r.width - 16 * u, r.height}, 18 * u,
                    engine::TextAnchor::middle_center, ink, "ad:banner");
        }
        return;
    }
    const Rect screen{0, 0, W, H};
    painter.panel(screen, shade, 0);
    ui.add_drawn({Kind::panel, screen, "ad:screen", {}, true, shade.a});
    ui.text("Advertisement", {20 * u, H - 60 * u, 400 * u, 40 * u}, 20 * u, engine::TextAnchor::middle_left,
            {0.8f, 0.8f, 0.85f, 1}, "ad:screen/Tag");

    // The card's contents are placed up from its lower edge: the pitch fills units 20 to 80, the
    // title 80 to 150 and the icon 150 to 280 of its 300.
    const Rect middle{W / 2 - 360 * u, H / 2 - 170 * u, 720 * u, 300 * u};
    painter.panel(middle, card, 24 * u);
    painter.icon(icon_glyph(is_video(*ad) ? "video" : "star"), {middle.x, middle.y + 150 * u, middle.width, 130 * u},
                 white);
    ui.text("Quarnel Puzzle", {middle.x, middle.y + 80 * u, middle.width, 70 * u}, 44 * u,
            engine::TextAnchor::middle_center, white, "ad:screen/Title");
    ui.text("Match the tiles, build the town. Play free!",
            {middle.x + 30 * u, middle.y + 20 * u, middle.width - 60 * u, 60 * u}, 24 * u,
            engine::TextAnchor::middle_center, white, "ad:screen/Pitch");

    if (is_video(*ad)) {
        const Rect track{W / 2 - 360 * u, 60 * u, 720 * u, 12 * u};
        painter.panel(track, bar_track, track.height / 2);
        // At 7.5 of 15 seconds the bar is 360 of 720 units long and the countdown reads 8 s. The
        // cap keeps the bar inside its track.
        painter.panel({track.x, track.y, track.width * std::min(1.0f, seconds_ / video_seconds), track.height},
                      bar_fill, track.height / 2);
        const std::string left = whole_seconds(video_seconds - seconds_);
        const std::string what =
            ad->kind == AdOnScreen::Kind::reward_video ? "Reward in " + left + " s" : "Video ends in " + left + " s";
        ui.text(what, {track.x, track.y + 20 * u, track.width, 40 * u}, 24 * u, engine::TextAnchor::middle_center,
                white, "ad:screen/Countdown");
    }
    const Rect button = button_rect(width, height);
    // Until the button is due its place shows the wait, for interstitials and videos alike: after
    // 1.2 seconds it reads 4.
    if (!button_shown()) {
        ui.text(whole_seconds(close_after_seconds - seconds_), button, 26 * u, engine::TextAnchor::middle_right,
                {0.8f, 0.8f, 0.85f, 1}, "ad:screen/Wait");
        return;
    }
    painter.panel(button, {1, 1, 1, 0.92f}, button.height / 2);
    ui.add_drawn({Kind::button, button, "ad:screen/Close", {}, true, 1});
    ui.text(is_video(*ad) ? "Skip" : "Close", {button.x + 44 * u, button.y, button.width - 54 * u, button.height},
            24 * u, engine::TextAnchor::middle_center, ink, "ad:screen/Close");
    painter.icon(icon_glyph(is_video(*ad) ? "play" : "close"), {button.x + 12 * u, button.y + 10 * u, 30 * u, 30 * u},
                 ink);
}

}  // namespace quarnel::render
