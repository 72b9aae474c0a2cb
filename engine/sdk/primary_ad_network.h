// Inside the primary ad network: the ads it loads and shows, stepped once per
// frame end. The game uses primary_ads.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/sdk/ad_simulation.h"
#include "engine/sdk/primary_ads.h"
#include "engine/sdk/sdk_dispatcher.h"

namespace engine {

enum class PrimaryAdKind { interstitial, reward_video, banner };

class PrimaryAdNetwork;

struct PrimaryAd : std::enable_shared_from_this<PrimaryAd> {
    enum class State { idle, loading, loaded, no_fill, showing, destroyed };

    PrimaryAdNetwork* network = nullptr;  // a service of the world, which outlives its ads' users
    PrimaryAdKind kind = PrimaryAdKind::interstitial;
    std::string unit;
    State state = State::idle;
    int countdown = 0;
    AdViewer viewer = AdViewer::watches;  // of the showing now
    AdSize size;
    AdPosition position = AdPosition::top;
    bool visible = true;  // banners: shown once loaded

    SdkEvent<> loaded;
    SdkEvent<std::string> failed_to_load;
    SdkEvent<> opened;
    SdkEvent<Reward> rewarded;
    SdkEvent<> closed;

    // "interstitial (unit X)"
    std::string label() const;
};

class PrimaryAdNetwork : public Service {
public:
    explicit PrimaryAdNetwork(World& world);

    std::shared_ptr<PrimaryAd> create(PrimaryAdKind kind, std::string unit);
    void initialize(Behaviour& receiver, std::function<void()> on_complete);
    void load(const std::shared_ptr<PrimaryAd>& ad);
    void show(const std::shared_ptr<PrimaryAd>& ad);
    void destroy(const std::shared_ptr<PrimaryAd>& ad);
    void set_visible(PrimaryAd& banner, bool visible);
    RewardVideo& reward_video() { return reward_video_; }

    const AdNetworkConfig& config() const { return config_; }
    void set_config(const AdNetworkConfig& config);

    void after_gui() override;

    // See set_player_at_screen (ad_simulation.h).
    void set_player_decides(bool decides) { player_decides_ = decides; }
    const PrimaryAd* waiting_for_player() const { return waiting_.get(); }
    bool end_for_player(AdViewer what_the_player_did);
    std::vector<BannerOnScreen> banners_shown() const;

private:
    void finish_loading(PrimaryAd& ad);
    void finish_showing(PrimaryAd& ad);
    void show_banner(PrimaryAd& banner);

    World& world_;
    SdkDispatcher& dispatcher_;
    AdNetworkConfig config_;
    std::vector<std::shared_ptr<PrimaryAd>> busy_;  // loading or showing
    std::vector<std::weak_ptr<PrimaryAd>> banners_;
    std::shared_ptr<PrimaryAd> waiting_;  // showing until the player ends it
    bool player_decides_ = false;
    RewardVideo reward_video_;
};

}  // namespace engine
