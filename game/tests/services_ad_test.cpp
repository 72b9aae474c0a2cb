/*
 * Plays the ad component against two simulated networks and judges it by the log lines, the
 * player's money and the panels that appear. Each test first says which networks have something to
 * show, lets a few frames pass for the loads, then asks for an ad and runs on until it has closed
 * and its result has come back. The world, the save and the ad object are shared by the steps of
 * one test, so log counts add up over it. A reward or interstitial request goes to its preferred
 * network first and to the other when that one has nothing ready.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/sdk/ad_simulation.h"
#include "game/flow/aspect_ratio.h"
#include "game/services/ad.h"
#include "game/services/loading_ad.h"
#include "game/tests/flow_fixture.h"

namespace {

using engine::AdNetwork;
using engine::AdViewer;

constexpr int reward = 10000;
constexpr const char* primary_video_shown = "ads: reward video shown";
constexpr const char* primary_inter_shown = "ads: interstitial shown";
constexpr const char* secondary_rewarded_shown = "ads: secondary placement 'rewardedVideo' shown";
constexpr const char* secondary_default_shown = "ads: secondary placement 'video' shown";

// Builds the answer of one simulated network: fill says whether a load finds an ad, viewer what
// the person in front of it does.
engine::AdNetworkConfig network(bool fill, AdViewer viewer = AdViewer::watches) {
    engine::AdNetworkConfig config;
    config.fill = fill;
    config.viewer = viewer;
    return config;
}

struct Ads : ::testing::Test {
    engine::World world{test_content()};
    Save& save = add_save(world);
    Ad& ad = make_ad("Ads");

    // The object is inactive while the component is added, so the four ids are in place before it
    // wakes and can use them.
    Ad& make_ad(const char* name) {
        engine::SceneObject& o = world.create_object(name);
        o.set_active(false);
        Ad& a = o.add_component<Ad>();
        a.interID = "inter-unit";
        a.rewardID = "reward-unit";
        a.bannerID = "banner-unit";
        a.gameID = "game-7";
        o.set_active(true);
        return a;
    }

    // Both networks answer their first loads as told, then the game runs on.
    void start(bool primary_fills, bool secondary_fills) {
        // Both networks are configured before the first frames run, so the first loads already get
        // these answers. The money is zeroed last, which lets tests compare the balance with the
        // reward directly.
        engine::configure_ads(world, AdNetwork::primary, network(primary_fills));
        engine::configure_ads(world, AdNetwork::secondary, network(secondary_fills));
        frames(6);
        save.money = 0;
    }
    // Replaces the network's whole configuration, fill included. A test that wants a network to
    // stay empty must pass false here again.
    void viewer(AdNetwork which, AdViewer v, bool fill = true) {
        engine::configure_ads(world, which, network(fill, v));
    }
    void frames(int n) { world.run_frames(n, test_frame); }
    // Counts over the whole life of the world, not since the last call, so later expectations in a
    // test include the earlier ads.
    std::size_t logged(const char* text) { return world.log().count(text); }
};

}  // namespace

TEST_F(Ads, RewardPrefersThePrimaryVideoAndPaysOnceWhenItCloses) {
    start(true, true);
    ad.AdReward();
    frames(6);
    EXPECT_EQ(logged(primary_video_shown), 1u);
    EXPECT_EQ(logged(secondary_rewarded_shown), 0u);
    EXPECT_EQ(save.money, reward);
    EXPECT_EQ(logged("ads: reward video (unit reward-unit) loaded"), 2u);  // the next one was asked for

    // Twenty more frames would bring out a second payment that arrives late for the same video.
    frames(20);
    EXPECT_EQ(save.money, reward);
}

TEST_F(Ads, RewardsNearTheLimitStopAtTheLargestBalance) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    start(true, true);
    // The balance starts 5,000 short of 2,147,483,647, so a plain addition of 10,000 would
    // overflow by 5,000. The sum has to stop at the limit.
    save.money = largest - reward / 2;
    ad.AdReward();
    frames(6);
    EXPECT_EQ(save.money, largest);
    // Calls the secondary network's callback by hand, so its way of paying is held to the same
    // limit, now with no room left at all.
    ad.OnVideoNetworkDidFinish("rewardedVideo", engine::ShowResult::finished);
    EXPECT_EQ(save.money, largest);
}

TEST_F(Ads, RewardFallsBackToTheSecondaryPlacement) {
    start(false, true);
    ad.AdReward();
    frames(6);
    EXPECT_EQ(logged(primary_video_shown), 0u);
    EXPECT_EQ(logged(secondary_rewarded_shown), 1u);
    EXPECT_EQ(save.money, reward);
}

TEST_F(Ads, RewardWithNothingReadyShowsTheNoticeOnly) {
    start(false, false);
    ad.AdReward();
    // Checked before any frame runs: the notice appears within the AdReward call itself.
    EXPECT_TRUE(save.no_reward_panel->active_self());
    frames(6);
    EXPECT_EQ(logged(" shown"), 0u);
    EXPECT_EQ(save.money, 0);
}

TEST_F(Ads, PrimaryVideoClosedBeforeItsRewardPaysNothingAndLoadsAgain) {
    start(true, false);
    // Set after the first video has loaded; the viewer's behaviour counts when the video is shown.
    viewer(AdNetwork::primary, AdViewer::closes_early);
    ad.AdReward();
    frames(6);
    EXPECT_EQ(logged(primary_video_shown), 1u);
    EXPECT_EQ(save.money, 0);

    viewer(AdNetwork::primary, AdViewer::watches);  // the reloaded video still pays when watched
    ad.AdReward();
    frames(6);
    EXPECT_EQ(save.money, reward);
}

TEST_F(Ads, SeveralRewardVideosInARowPayOnceEach) {
    start(true, false);
    // The secondary network is empty here, so each round pays only if the video before it was
    // replaced by a fresh one within its six frames.
    for (int i = 1; i <= 3; ++i) {
        ad.AdReward();
        frames(6);
        EXPECT_EQ(save.money, i * reward) << "video " << i;
    }
    // Handlers must be attached once, not once per load. With one more after every load, a later
    // video would pay several times over.
    EXPECT_EQ(engine::reward_video(world).rewarded().size(), 1u);
    EXPECT_EQ(engine::reward_video(world).closed().size(), 1u);

    viewer(AdNetwork::primary, AdViewer::closes_early);  // an earlier grant does not carry over
    ad.AdReward();
    frames(6);
    // The fourth video was shown but the balance stays at three rewards: a grant belongs to its
    // own showing and is used up when paid.
    EXPECT_EQ(logged(primary_video_shown), 4u);
    EXPECT_EQ(save.money, 3 * reward);
}

TEST_F(Ads, SecondaryResultsSkippedPaysNothingFailedWarnsFinishedPays) {
    start(false, true);
    viewer(AdNetwork::secondary, AdViewer::skips);
    ad.AdReward();
    frames(6);
    EXPECT_EQ(save.money, 0);
    EXPECT_FALSE(world.log().contains("The ad did not finish due to an error."));

    viewer(AdNetwork::secondary, AdViewer::fails);
    ad.AdReward();
    frames(6);
    EXPECT_EQ(save.money, 0);
    // An assertion rather than an expectation, because the search below dereferences what it finds
    // and must not run past the end.
    ASSERT_TRUE(world.log().contains("The ad did not finish due to an error."));
    const auto& lines = world.log().lines();
    auto warning = std::find_if(lines.begin(), lines.end(),
                                [](const auto& l) { return l.text == "The ad did not finish due to an error."; });
    EXPECT_EQ(warning->level, engine::LogLevel::warning);

    viewer(AdNetwork::secondary, AdViewer::watches);
    ad.AdSecondary();  // an interstitial watched to its end pays too
    frames(6);
    EXPECT_EQ(logged(secondary_default_shown), 1u);
    EXPECT_EQ(save.money, reward);
}

TEST_F(Ads, InterstitialsPreferTheirOwnNetworkAndFallBack) {
    start(true, true);
    // Both calls fall in the same frame, so the second meets an interstitial already on screen and
    // has to go to the other network.
    ad.AdPrimary();
    ad.AdPrimary();  // the primary interstitial is on screen: the secondary network's turn
    frames(6);
    EXPECT_EQ(logged(primary_inter_shown), 1u);
    EXPECT_EQ(logged(secondary_default_shown), 1u);

    // The mirror case: the first call takes the secondary placement, the second finds it busy and
    // falls back to the primary, which brings both counts to 2.
    ad.AdSecondary();
    ad.AdSecondary();  // a fresh interstitial was loaded after the first one closed
    frames(6);
    EXPECT_EQ(logged(secondary_default_shown), 2u);
    EXPECT_EQ(logged(primary_inter_shown), 2u);

    world.create_object("Loading").add_component<LoadingAD>().Ad_show();
    frames(6);
    EXPECT_EQ(logged(primary_inter_shown), 3u);
}

TEST_F(Ads, NothingReadyShowsNothingForInterstitials) {
    start(false, false);
    ad.AdPrimary();
    ad.AdSecondary();
    frames(6);
    EXPECT_EQ(logged(" shown"), 0u);
    // Only a reward request puts up the notice; an interstitial that can't be shown passes in
    // silence.
    EXPECT_FALSE(save.no_reward_panel->active_self());
}

TEST_F(Ads, SecondAdRemovesItsOwnObjectAndTheFirstStaysInCharge) {
    start(true, true);
    engine::SceneObject* first_object = &ad.object();
    make_ad("AdsCopy");
    // The copy must not take over the shared reference, even in the moment before its object is
    // removed. The frames that follow let the removal happen.
    EXPECT_EQ(Ad::ad.try_get(), &ad);
    frames(3);
    EXPECT_EQ(world.find("AdsCopy"), nullptr);
    EXPECT_EQ(logged("ads: secondary network already initialised"), 0u);
    // A second listener would hear every secondary result as well and could pay the same video
    // twice.
    EXPECT_EQ(world.service<engine::SecondaryAds>().listener_count(), 1u);

    world.scenes().load("Next");  // the first survives a scene load
    frames(2);
    EXPECT_EQ(world.scenes().active_scene_name(), "Next");
    // Compares addresses, so an object of the same name made anew by the scene load would not
    // pass.
    EXPECT_EQ(world.find("Ads"), first_object);
    ad.AdReward();
    frames(6);
    EXPECT_EQ(logged(primary_video_shown), 1u);
}

TEST_F(Ads, LoadedBannerShowsThePanelThatFitsTheScreen) {
    engine::SceneObject& camera = world.create_object("Camera");
    camera.set_tag("MainCamera");
    camera.add_component<engine::Camera>();
    world.service<engine::Screen>().set_resolution(1920, 1080, true);
    engine::SceneObject& layout = world.create_object("Layout");
    Aspect_ratio& ratio = layout.add_component<Aspect_ratio>();
    ratio.panel_18_9 = world.create_object("Panel18x9");
    ratio.panel_16_9 = world.create_object("Panel16x9");
    ratio.panel_4_3 = world.create_object("Panel4x3");
    // Loops over pointers to the references to reach the fields themselves. All three panels go
    // dark first, so one that is lit later was lit by the banner.
    for (auto* panel : {&ratio.panel_18_9, &ratio.panel_16_9, &ratio.panel_4_3}) (*panel)->set_active(false);
    start(true, true);

    ad.LoadBanner();
    frames(6);
    EXPECT_EQ(logged("HandleAdLoaded event received"), 1u);
    EXPECT_TRUE(world.log().contains("banner shown (unit banner-unit, 320x40 at top)"));
    // 1920 / 1080 is 1.78, which is 16:9, so this panel alone may come on.
    EXPECT_TRUE(ratio.panel_16_9->active_self());
    EXPECT_FALSE(ratio.panel_18_9->active_self());
    EXPECT_FALSE(ratio.panel_4_3->active_self());
}

TEST_F(Ads, LoadedBannerWithoutALayoutOnlyLogs) {
    start(true, true);
    ad.LoadBanner();
    frames(6);
    EXPECT_EQ(logged("HandleAdLoaded event received"), 1u);
    EXPECT_EQ(error_lines(world.log()), 0u);
}

TEST_F(Ads, RewardVideoClosedWithNoSaveLeftStillLoadsTheNext) {
    start(true, false);
    ad.AdReward();
    // The save goes while the video is on screen, so the reward finds nobody to pay. The missing
    // save is logged, and the close must still ask for the next video. From here on the save
    // reference is dangling and must not be touched.
    world.destroy(save.object());
    frames(6);
    EXPECT_TRUE(world.log().contains("Save.save"));
    EXPECT_EQ(logged("ads: reward video (unit reward-unit) loaded"), 2u);
}

// One network at a time: the other has nothing to show.
void expect_told_of_a_skip(Ads& t, AdNetwork network) {
    engine::SceneObject& notice = t.world.create_object("Skipped");
    t.save.skipped_panel = notice;
    const bool primary = network == AdNetwork::primary;
    t.start(primary, !primary);
    // The broken-off video comes first, so the watched one after it also proves that a skip does
    // not block the next reward. The primary network reports an early close, the secondary a skip.
    for (const AdViewer v : {primary ? AdViewer::closes_early : AdViewer::skips, AdViewer::watches}) {
        const bool skipped = v != AdViewer::watches;
        t.viewer(network, v);
        // Each round starts from zero, so the check at its end sees the payment of this video
        // alone.
        t.save.money = 0;
        t.ad.AdReward();
        t.frames(6);
        EXPECT_EQ(notice.active_self(), skipped) << primary;
        t.frames(110);  // 2.3 s on: still there to read
        EXPECT_EQ(notice.active_self(), skipped) << primary;
        // That makes 136 frames since the request, about 2.7 s, just past the 2.5 s the notice
        // stays.
        t.frames(20);
        EXPECT_FALSE(notice.active_self()) << "gone 2.5 s after it showed";
        EXPECT_EQ(t.save.money, skipped ? 0 : reward) << primary;
    }
}

TEST_F(Ads, APrimaryVideoClosedEarlySaysItPaidNothingForAWhile) { expect_told_of_a_skip(*this, AdNetwork::primary); }

TEST_F(Ads, ASecondaryVideoSkippedSaysItPaidNothingForAWhile) { expect_told_of_a_skip(*this, AdNetwork::secondary); }
