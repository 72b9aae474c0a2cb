// Ad: the one place that talks to the two ad networks. It survives scene
// loads; copies in later scenes remove their own object on wake.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/sdk/primary_ads.h"
#include "engine/sdk/secondary_ads.h"

class Ad : public engine::Behaviour, public engine::SecondaryAdListener {
public:
    static inline engine::Ref<Ad> ad{"Ad.ad"};
    static constexpr const char* rewarded_placement = "rewardedVideo";

private:
    engine::RewardVideo* rewardBasedVideo = nullptr;  // the network's shared service
    engine::Interstitial interstitial;                // loaded or loading
    engine::Banner bannerView;                        // the latest one

public:
    std::string bannerID;
    std::string interID;
    std::string rewardID;

private:
    bool rew = false;  // the reward video now showing has granted its reward

public:
    std::string gameID;
    bool testMode = true;

    void on_wake() override;
    void on_start() override;
    void on_destroy() override;

    void AdPrimary();    // an interstitial, primary network first
    void AdSecondary();  // an interstitial, secondary network first
    void AdReward();     // a reward video, or Save.RewardUnsucces when none can show
    void LoadBanner();
    void BannerHide();
    void BannerShow();
    void ShowAd();

    // The secondary network's listener.
    void OnVideoNetworkReady(const std::string& placement);
    void OnVideoNetworkDidError(const std::string& message);
    void OnVideoNetworkDidStart(const std::string& placement);
    void OnVideoNetworkDidFinish(const std::string& placement, engine::ShowResult result);

private:
    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void RequestBanner();

    void OnInterClosed();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();
    void OnBannerLoaded();

    void ready(const std::string& placement) override { OnVideoNetworkReady(placement); }
    void error(const std::string& message) override { OnVideoNetworkDidError(message); }
    void start(const std::string& placement) override { OnVideoNetworkDidStart(placement); }
    void finish(const std::string& placement, engine::ShowResult result) override {
        OnVideoNetworkDidFinish(placement, result);
    }

    engine::SecondaryAds& secondary() const;

    bool reward_handlers_attached = false;
};
