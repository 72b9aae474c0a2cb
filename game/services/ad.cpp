/*
 * Shows interstitials, reward videos and a banner, falling back from one ad network to the other
 * when the preferred one has nothing ready. Waking settles which object survives, and starting
 * sets up both networks and requests the first interstitial and reward video. Closing either of
 * these requests its successor, which keeps the cycle going. Reward results from both networks end
 * in Save, as a payment or a skipped notice.
 */
#include "game/services/ad.h"

#include <utility>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"
#include "game/flow/aspect_ratio.h"
#include "game/progress/save.h"

engine::SecondaryAds& Ad::secondary() const { return world().service<engine::SecondaryAds>(); }

// The first instance claims the static reference and is kept across loads. on_start compares
// against that reference, so the claim has to be made here, before any start.
void Ad::on_wake() {
    if (!ad) {
        world().keep_across_loads(object());
        ad = this;
    } else if (ad.try_get() != this) {
        world().destroy(object());
    }
    rewardBasedVideo = &engine::reward_video(world());
    secondary().add_listener(*this);
}

// Runs for a discarded copy too, since on_wake registers every instance as a listener.
void Ad::on_destroy() { secondary().remove_listener(*this); }

void Ad::on_start() {
    // A copy is gone at the end of the frame it woke in; it must not set up
    // the networks a second time meanwhile.
    if (ad.try_get() != this) return;
    engine::initialize_primary_ads(*this, [] {});
    RequestInterstitial();
    RequestRewardBasedVideo();
    secondary().initialize(gameID, testMode);
    const engine::Resolution screen = world().service<engine::Screen>().current_resolution();
    log().info("screen resolution " + std::to_string(screen.width) + " x " + std::to_string(screen.height));
}

// Each request replaces the interstitial with a new object, so the closed handler is attached anew
// every time, unlike the handlers of the shared reward video.
void Ad::RequestInterstitial() {
    interstitial = engine::Interstitial(world(), interID);
    interstitial.load(engine::AdRequest{});
    interstitial.closed().add(*this, [this] { OnInterClosed(); });
}

void Ad::RequestRewardBasedVideo() {
    rewardBasedVideo->load(engine::AdRequest{}, rewardID);
    // The reward video object is reused, so its handlers are attached once. With a second pair,
    // one close would run the closed handler twice: the first run would take rew and pay, the
    // second would find it false and show the skipped notice.
    if (reward_handlers_attached) return;
    rewardBasedVideo->rewarded().add(*this, [this](const engine::Reward&) { HandleRewardBasedVideoRewarded(); });
    rewardBasedVideo->closed().add(*this, [this] { HandleRewardBasedVideoClosed(); });
    reward_handlers_attached = true;
}

void Ad::RequestBanner() {
    bannerView = engine::Banner(world(), bannerID, engine::AdSize{320, 40}, engine::AdPosition::top);
    bannerView.load(engine::AdRequest{});
    bannerView.loaded().add(*this, [this] { OnBannerLoaded(); });
}

// Does nothing when neither network has an ad ready; the player just carries on.
void Ad::AdPrimary() {
    if (interstitial.is_loaded()) {
        interstitial.show();
    } else if (secondary().is_ready()) {
        secondary().show();
    }
}

void Ad::AdSecondary() {
    if (secondary().is_ready()) {
        secondary().show();
    } else if (interstitial.is_loaded()) {
        interstitial.show();
    }
}

void Ad::AdReward() {
    if (rewardBasedVideo->is_loaded()) {
        rewardBasedVideo->show();
    } else if (secondary().is_ready(rewarded_placement)) {
        secondary().show(rewarded_placement);
    } else {
        Save::save->RewardUnsucces();
    }
}

// Secondary network only, and silent when no video is ready, whereas AdReward falls back to
// RewardUnsucces.
void Ad::ShowAd() {
    if (secondary().is_ready(rewarded_placement)) secondary().show(rewarded_placement);
}

void Ad::LoadBanner() { RequestBanner(); }
void Ad::BannerHide() { bannerView.hide(); }
void Ad::BannerShow() { bannerView.show(); }

void Ad::OnInterClosed() { RequestInterstitial(); }

// Only notes that the reward was granted; the payment waits for the closed event, which reads and
// clears the flag.
void Ad::HandleRewardBasedVideoRewarded() { rew = true; }

void Ad::HandleRewardBasedVideoClosed() {
    // The next video is asked for before paying, so that a scene without a
    // Save still gets its reward video back.
    const bool earned = std::exchange(rew, false);
    RequestRewardBasedVideo();
    if (earned)
        Save::save->RewardSucces();
    else if (Save* save = Save::save.try_get())
        save->RewardSkipped();
}

void Ad::OnBannerLoaded() {
    log().info("HandleAdLoaded event received");
    if (Aspect_ratio::ratio) Aspect_ratio::ratio->On_panel();
}

// Readiness is asked for with is_ready at the moment an ad is wanted, so these events need no
// handling here.
void Ad::OnVideoNetworkReady(const std::string&) {}
void Ad::OnVideoNetworkDidError(const std::string&) {}
void Ad::OnVideoNetworkDidStart(const std::string&) {}

void Ad::OnVideoNetworkDidFinish(const std::string&, engine::ShowResult result) {
    // Any placement watched to its end pays, interstitials included.
    if (result == engine::ShowResult::failed)
        log().warning("The ad did not finish due to an error.");
    else if (result == engine::ShowResult::finished)
        Save::save->RewardSucces();
    else if (Save* save = Save::save.try_get())
        save->RewardSkipped();
}

static const engine::Registration<Ad> registration("Ad", [](auto& c) {
    c.field("bannerID", &Ad::bannerID);
    c.field("interID", &Ad::interID);
    c.field("rewardID", &Ad::rewardID);
    c.field("gameID", &Ad::gameID);
    c.field("testMode", &Ad::testMode);
    c.op("AdPrimary", &Ad::AdPrimary);
    c.op("AdSecondary", &Ad::AdSecondary);
    c.op("AdReward", &Ad::AdReward);
    c.op("LoadBanner", &Ad::LoadBanner);
    c.op("BannerHide", &Ad::BannerHide);
    c.op("BannerShow", &Ad::BannerShow);
    c.op("ShowAd", &Ad::ShowAd);
});
