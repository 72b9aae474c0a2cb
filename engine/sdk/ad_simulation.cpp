/*
 * Routes ad calls to two world services, PrimaryAdNetwork and SecondaryAds, and turns their
 * answers into what a front-end can draw. Nothing is stored here: configuration and waiting ads
 * are read from the services on each call. Where one ad has to be picked, the primary network is
 * asked first.
 */
#include "engine/sdk/ad_simulation.h"

#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/sdk/primary_ad_network.h"
#include "engine/sdk/secondary_ads.h"

namespace engine {

// The match is exact. Accepted words are gathered during the search, so "jumps" ends in "is not
// one of watches, skips, closes_early, fails".
AdViewer parse_ad_viewer(std::string_view word) {
    std::string accepted;
    for (auto& [viewer, name] : EnumNames<AdViewer>::names) {
        if (word == name) return viewer;
        accepted += accepted.empty() ? name : std::string(", ") + name;
    }
    throw DataError("ad viewer '" + std::string(word) + "' is not one of " + accepted);
}

const char* ad_viewer_name(AdViewer viewer) {
    for (auto& [v, name] : EnumNames<AdViewer>::names)
        if (v == viewer) return name;
    // Reached only by a value outside the names table, such as one cast from an integer.
    return "?";
}

// Each test rules out one network, so `both` passes the two of them and the same config reaches
// both services.
void configure_ads(World& world, AdNetwork network, const AdNetworkConfig& config) {
    if (network != AdNetwork::secondary) world.service<PrimaryAdNetwork>().set_config(config);
    if (network != AdNetwork::primary) world.service<SecondaryAds>().set_config(config);
}

void set_player_at_screen(World& world, bool present) {
    world.service<PrimaryAdNetwork>().set_player_decides(present);
    world.service<SecondaryAds>().set_player_decides(present);
}

// Asks the networks in the same order as end_ad_on_screen. Keep the two in step: if both networks
// have an ad waiting, the one described here must be the one that gets ended.
std::optional<AdOnScreen> ad_on_screen(World& world) {
    if (const PrimaryAd* ad = world.service<PrimaryAdNetwork>().waiting_for_player()) {
        const auto kind =
            ad->kind == PrimaryAdKind::reward_video ? AdOnScreen::Kind::reward_video : AdOnScreen::Kind::interstitial;
        return AdOnScreen{kind, false, ad->label()};
    }
    if (const std::string* placement = world.service<SecondaryAds>().waiting_for_player()) {
        // The placement the game's reward flow names is a reward video; any other is a video interstitial.
        const auto kind =
            *placement == "rewardedVideo" ? AdOnScreen::Kind::reward_video : AdOnScreen::Kind::interstitial;
        return AdOnScreen{kind, true, "secondary placement '" + *placement + "'"};
    }
    return std::nullopt;
}

// A true result stops the search, so one call ends at most one ad.
void end_ad_on_screen(World& world, AdViewer what_the_player_did) {
    if (world.service<PrimaryAdNetwork>().end_for_player(what_the_player_did)) return;
    if (world.service<SecondaryAds>().end_for_player(what_the_player_did)) return;
    world.log().warning("ads: no ad is on screen to end");
}

std::vector<BannerOnScreen> banners_on_screen(World& world) {
    return world.service<PrimaryAdNetwork>().banners_shown();
}

const AdNetworkConfig& ad_config(World& world, AdNetwork network) {
    if (network == AdNetwork::secondary) return world.service<SecondaryAds>().config();
    return world.service<PrimaryAdNetwork>().config();
}

}  // namespace engine
