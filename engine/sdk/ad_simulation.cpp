#include "engine/sdk/ad_simulation.h"

#include "engine/core/error.h"
#include "engine/core/world.h"
#include "engine/sdk/primary_ad_network.h"
#include "engine/sdk/secondary_ads.h"

namespace engine {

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
    return "?";
}

void configure_ads(World& world, AdNetwork network, const AdNetworkConfig& config) {
    if (network != AdNetwork::secondary) PrimaryAdNetwork::instance(world).set_config(config);
    if (network != AdNetwork::primary) SecondaryAds::instance(world).set_config(config);
}

void set_player_at_screen(World& world, bool present) {
    PrimaryAdNetwork::instance(world).set_player_decides(present);
    SecondaryAds::instance(world).set_player_decides(present);
}

std::optional<AdOnScreen> ad_on_screen(World& world) {
    if (const PrimaryAd* ad = PrimaryAdNetwork::instance(world).waiting_for_player()) {
        const auto kind = ad->kind == PrimaryAdKind::reward_video ? AdOnScreen::Kind::reward_video : AdOnScreen::Kind::interstitial;
        return AdOnScreen{kind, false, ad->label()};
    }
    if (const std::string* placement = SecondaryAds::instance(world).waiting_for_player()) {
        // The placement the game's reward flow names is a reward video; any other is a video interstitial.
        const auto kind = *placement == "rewardedVideo" ? AdOnScreen::Kind::reward_video : AdOnScreen::Kind::interstitial;
        return AdOnScreen{kind, true, "secondary placement '" + *placement + "'"};
    }
    return std::nullopt;
}

void end_ad_on_screen(World& world, AdViewer what_the_player_did) {
    if (PrimaryAdNetwork::instance(world).end_for_player(what_the_player_did)) return;
    if (SecondaryAds::instance(world).end_for_player(what_the_player_did)) return;
    world.log().warning("ads: no ad is on screen to end");
}

std::vector<BannerOnScreen> banners_on_screen(World& world) { return PrimaryAdNetwork::instance(world).banners_shown(); }

const AdNetworkConfig& ad_config(World& world, AdNetwork network) {
    if (network == AdNetwork::secondary) return SecondaryAds::instance(world).config();
    return PrimaryAdNetwork::instance(world).config();
}

}  // namespace engine
