// The primary ad network: interstitials and banners per ad-unit identifier and
// one shared reward-video service. A simulation (see ad_simulation.h); its
// events reach their handlers at the start of the next frame (sdk_dispatcher.h).
//
//   initialize_primary_ads(*this, [] {});
//   interstitial = Interstitial(world(), interID);
//   interstitial.load(AdRequest{});
//   interstitial.closed().add(*this, [this] { OnInterClosed(); });
//   ... if (interstitial.is_loaded()) interstitial.show();
//
// Handles share their ad: a copy shows the same ad, and replacing a handle
// leaves the old ad's pending events in place. Using an empty handle throws
// MissingReference, which the engine logs at the hook boundary.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/sdk/sdk_dispatcher.h"

namespace engine {

class Behaviour;
class World;
struct PrimaryAd;

// Targeting is not simulated: every request is the empty one.
struct AdRequest {};

struct AdSize {
    int width = 320;
    int height = 50;
};

enum class AdPosition { top, bottom, top_left, top_right, bottom_left, bottom_right, center };
const char* ad_position_name(AdPosition position);

struct Reward {
    std::string type;
    double amount = 0;
};

// Runs `on_complete` for `receiver` in the next frame.
void initialize_primary_ads(Behaviour& receiver, std::function<void()> on_complete);

class Interstitial {
public:
    Interstitial() = default;
    Interstitial(World& world, std::string ad_unit_id);

    void load(const AdRequest& request);
    bool is_loaded() const;
    // Nothing loaded: a log line and nothing else.
    void show();
    void destroy();
    const std::string& ad_unit_id() const;

    SdkEvent<>& loaded();
    SdkEvent<std::string>& failed_to_load();
    SdkEvent<>& opened();
    SdkEvent<>& closed();

    explicit operator bool() const { return ad_ != nullptr; }

private:
    PrimaryAd& ad() const;
    std::shared_ptr<PrimaryAd> ad_;
};

// The network's single reward-video service.
class RewardVideo {
public:
    void load(const AdRequest& request, const std::string& ad_unit_id);
    bool is_loaded() const;
    // Nothing loaded: a log line and nothing else.
    void show();
    const std::string& ad_unit_id() const;

    SdkEvent<>& loaded();
    SdkEvent<std::string>& failed_to_load();
    SdkEvent<>& opened();
    SdkEvent<Reward>& rewarded();
    SdkEvent<>& closed();

private:
    friend class PrimaryAdNetwork;
    explicit RewardVideo(std::shared_ptr<PrimaryAd> ad) : ad_(std::move(ad)) {}

    std::shared_ptr<PrimaryAd> ad_;
};

// The network's one reward video, which every caller shares.
RewardVideo& reward_video(World& world);

// A banner appears once it has loaded, unless hidden.
class Banner {
public:
    Banner() = default;
    Banner(World& world, std::string ad_unit_id, AdSize size, AdPosition position);

    void load(const AdRequest& request);
    bool is_loaded() const;
    bool is_visible() const;
    void hide();
    void show();
    void destroy();
    const std::string& ad_unit_id() const;
    AdSize size() const;
    AdPosition position() const;

    SdkEvent<>& loaded();
    SdkEvent<std::string>& failed_to_load();

    explicit operator bool() const { return ad_ != nullptr; }

private:
    PrimaryAd& ad() const;
    std::shared_ptr<PrimaryAd> ad_;
};

}  // namespace engine
