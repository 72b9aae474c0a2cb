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

const AdNetworkConfig& ad_config(World& world, AdNetwork network) {
    if (network == AdNetwork::secondary) return SecondaryAds::instance(world).config();
    return PrimaryAdNetwork::instance(world).config();
}

}  // namespace engine
