// What the simulated ad networks do: whether a request fills, how many frames
// a load takes, and what the viewer does with an ad once it is shown. Set from
// scene data (AdNetworkSettings), scripts (its operations) or code (tests).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/field_codecs.h"
#include "engine/sdk/primary_ads.h"

namespace engine {

class World;

enum class AdViewer {
    watches,       // to the end: a reward video grants its reward
    skips,         // skips as soon as the ad lets them
    closes_early,  // closes before the end, so before any reward
    fails,         // playback fails
};

template <>
struct EnumNames<AdViewer> {
    static constexpr std::array<std::pair<AdViewer, const char*>, 4> names{{
        {AdViewer::watches, "watches"},
        {AdViewer::skips, "skips"},
        {AdViewer::closes_early, "closes_early"},
        {AdViewer::fails, "fails"},
    }};
};

// Throws DataError naming the accepted words.
AdViewer parse_ad_viewer(std::string_view word);
const char* ad_viewer_name(AdViewer viewer);

struct AdNetworkConfig {
    bool fill = true;
    int load_frames = 1;   // frame ends between a load request and its answer
    int watch_frames = 1;  // frame ends an ad stays on screen before it ends
    AdViewer viewer = AdViewer::watches;
};

enum class AdNetwork { both, primary, secondary };

template <>
struct EnumNames<AdNetwork> {
    static constexpr std::array<std::pair<AdNetwork, const char*>, 3> names{{
        {AdNetwork::both, "both"},
        {AdNetwork::primary, "primary"},
        {AdNetwork::secondary, "secondary"},
    }};
};

// What a front-end with a player at the screen shows of the ads. Once told
// that a player is there, a full-screen ad that starts stays on screen,
// whatever the viewer setting says, until end_ad_on_screen gives what the
// player did (watches: to its end; skips; closes_early); headless play keeps
// the setting's scripted outcomes.
struct AdOnScreen {
    enum class Kind { interstitial, reward_video };
    Kind kind = Kind::interstitial;
    bool secondary = false;  // the secondary network's video placement
    std::string label;       // "reward video (unit X)", "secondary placement 'video'"
};
struct BannerOnScreen {
    std::string unit;
    AdSize size;
    AdPosition position = AdPosition::top;
};
void set_player_at_screen(World& world, bool present);
// The full-screen ad waiting for the player, if any.
std::optional<AdOnScreen> ad_on_screen(World& world);
// Ends it as the player did; a log line and nothing else when none waits.
void end_ad_on_screen(World& world, AdViewer what_the_player_did);
// The banners loaded and not hidden.
std::vector<BannerOnScreen> banners_on_screen(World& world);

// Applies from the next frame end on; a secondary placement that had no fill
// tries again.
void configure_ads(World& world, AdNetwork network, const AdNetworkConfig& config);
// `both` reads the primary network's.
const AdNetworkConfig& ad_config(World& world, AdNetwork network);

}  // namespace engine
