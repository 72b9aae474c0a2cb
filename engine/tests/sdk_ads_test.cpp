/*
 * Drives two simulated ad networks through loading, showing and closing ads, and checks which
 * events reach a game component, in which frame and in what order. A load or show call only starts
 * the work; the results come in later frames, through handlers on each ad for the primary network
 * and through one listener interface for the secondary one. AdClient writes both kinds into a list
 * owned by the test, which is then compared with the expected sequence. What the simulated viewer
 * does, and whether an ad can be had at all, comes from configure_ads or from an AdNetworkSettings
 * component.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/sdk/ad_network_settings.h"
#include "engine/sdk/ad_simulation.h"
#include "engine/sdk/primary_ads.h"
#include "engine/sdk/secondary_ads.h"

using namespace engine;

namespace {

// A game-side component that writes down every ad event with its frame.
struct AdClient : Behaviour, SecondaryAdListener {
    // The list is borrowed. The tests declare it before the world, so it is destroyed after the
    // components that write to it.
    explicit AdClient(std::vector<std::string>* out) : seen(out) {}
    std::vector<std::string>* seen;
    // Refers to no ad until a test assigns one with a unit name.
    Interstitial interstitial;

    // Entries read like "3 loaded", so one comparison covers both the frame and the order.
    void note(const std::string& what) { seen->push_back(std::to_string(world().time().frame()) + " " + what); }
    // Passing *this ties each handler to this component, so that an event is not delivered once
    // the component has been destroyed.
    void listen_to(RewardVideo& video) {
        video.loaded().add(*this, [this] { note("loaded"); });
        video.opened().add(*this, [this] { note("opened"); });
        video.rewarded().add(*this, [this](Reward) { note("rewarded"); });
        video.closed().add(*this, [this] { note("closed"); });
    }
    void ready(const std::string& p) override { note("ready " + p); }
    void error(const std::string& m) override { note("error " + m); }
    void start(const std::string& p) override { note("start " + p); }
    void finish(const std::string& p, ShowResult r) override { note("finish " + p + " " + show_result_name(r)); }
};

// Shows the reward video from inside its own frame hook as soon as it is loaded.
struct ShowsWhenLoaded : AdClient {
    using AdClient::AdClient;
    // Lengths of the list just before and just after show(). They are equal if no handler ran
    // inside the call.
    std::size_t seen_before_show = 0, seen_after_show = 0;
    bool shown = false;
    void on_start() override {
        // Handlers go on before the load is requested. The closed event gets a second one below,
        // which runs after the one that notes it, so "closed" comes before "no fallback".
        RewardVideo& video = reward_video(world());
        listen_to(video);
        // As a game does: ask for the next video, falling back on the other
        // network, which this reaches for the first time while the services run.
        video.closed().add(*this, [this, &video] {
            video.load(AdRequest{}, "R");
            // The secondary network is never initialised in this test, so it has nothing ready and
            // the note is always written.
            if (!world().service<SecondaryAds>().is_ready()) note("no fallback");
        });
        video.load(AdRequest{}, "R");
    }
    void on_frame() override {
        RewardVideo& video = reward_video(world());
        // Showing once is enough: the video that the closed handler requests stays loaded for the
        // test's last check.
        if (shown || !video.is_loaded()) return;
        shown = true;
        seen_before_show = seen->size();
        video.show();
        seen_after_show = seen->size();
    }
};

// Sets fill and viewer and leaves the other settings at their defaults.
AdNetworkConfig config(AdViewer viewer, bool fill = true) {
    AdNetworkConfig c;
    c.fill = fill;
    c.viewer = viewer;
    return c;
}

}  // namespace

TEST(SdkAds, EventsArriveInTheFrameAfterInOrderNeverInsideTheCall) {
    std::vector<std::string> seen;
    World world;
    configure_ads(world, AdNetwork::primary, config(AdViewer::watches));  // one frame to load, one to watch
    auto& client = world.create_object("Client").add_component<ShowsWhenLoaded>(&seen);
    world.run_frames(5, 0.02f);

    EXPECT_EQ(client.seen_before_show, client.seen_after_show);
    // Loaded at the end of frame 2, shown in frame 3, ended at the end of frame 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"3 loaded", "4 opened", "5 rewarded", "5 closed", "5 no fallback"}));
    EXPECT_TRUE(world.log().contains("ads: reward video shown (unit R): watched, reward granted"));
    // The next video was requested in frame 5, when the first one closed, so it is still loading
    // here. Two more frames bring it in.
    EXPECT_FALSE(reward_video(world).is_loaded());
    world.run_frames(2, 0.02f);
    EXPECT_TRUE(reward_video(world).is_loaded());
}

// Runs the same viewer through both networks and compares how each one reports it: the primary by
// whether a reward comes before the close, the secondary by the result passed to finish.
TEST(SdkAds, WhatTheViewerDoesDecidesRewardAndResult) {
    struct Case {
        AdViewer viewer;
        std::vector<std::string> primary;  // reward-video events after the show
        const char* transcript;
        std::vector<std::string> secondary;
    };
    // Skipping and closing early give the same events and differ only in the log text. A failure
    // to play is silent on the primary network apart from the close, while the secondary one sends
    // an error before its finish.
    const Case cases[] = {
        {AdViewer::watches, {"rewarded", "closed"}, "watched, reward granted", {"finish video finished"}},
        {AdViewer::skips, {"closed"}, "skipped, no reward", {"finish video skipped"}},
        {AdViewer::closes_early, {"closed"}, "closed before the reward, no reward", {"finish video skipped"}},
        {AdViewer::fails,
         {"closed"},
         "failed to play, no reward",
         {"error placement 'video' failed to play", "finish video failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ad_viewer_name(c.viewer));
        std::vector<std::string> seen;
        World world;
        configure_ads(world, AdNetwork::both, config(c.viewer));
        auto& client = world.create_object("Client").add_component<AdClient>(&seen);
        RewardVideo& video = reward_video(world);
        SecondaryAds& secondary = world.service<SecondaryAds>();
        secondary.add_listener(client);
        secondary.initialize("1234", true);
        video.load(AdRequest{}, "R");
        // Three frames are enough for both networks to load.
        world.run_frames(3, 0.02f);
        ASSERT_TRUE(video.is_loaded());
        ASSERT_TRUE(secondary.is_ready());

        // Listening starts after the load, so no "loaded" entry appears; clearing the list drops
        // the secondary network's ready events.
        client.listen_to(video);
        seen.clear();
        video.show();
        secondary.show();
        // Long enough for both ads to end, yet too short for the secondary network to report its
        // placement ready again, which would add an entry.
        world.run_frames(3, 0.02f);

        std::vector<std::string> primary, other;
        for (const std::string& s : seen) {
            // Cuts off the frame number: "5 closed" becomes "closed".
            std::string event = s.substr(s.find(' ') + 1);
            // Opening events are the same for each viewer, so they are left out. The rest are
            // sorted by name, as the two networks share one list.
            if (event == "opened" || event.starts_with("start")) continue;
            (event == "rewarded" || event == "closed" ? primary : other).push_back(event);
        }
        EXPECT_EQ(primary, c.primary);
        EXPECT_EQ(other, c.secondary);
        EXPECT_TRUE(world.log().contains(std::string("ads: reward video shown (unit R): ") + c.transcript));
    }
}

// With a player present an ad no longer ends by itself: it waits on screen until end_ad_on_screen
// says what the player did.
TEST(SdkAds, WithAPlayerAtTheScreenTheAdStaysUntilTheyEndItAndTheirChoiceDecides) {
    struct Case {
        AdViewer did;
        std::vector<std::string> primary, secondary;
    };
    const Case cases[] = {
        {AdViewer::watches, {"rewarded", "closed"}, {"finish rewardedVideo finished"}},
        {AdViewer::skips, {"closed"}, {"finish rewardedVideo skipped"}},
        {AdViewer::closes_early, {"closed"}, {"finish rewardedVideo skipped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ad_viewer_name(c.did));
        std::vector<std::string> seen;
        World world;
        // The scripted viewer would watch at once: the player's choice overrides it.
        configure_ads(world, AdNetwork::both, config(AdViewer::watches));
        // Set before any ad is shown, so that both networks wait for the player.
        set_player_at_screen(world, true);
        auto& client = world.create_object("Client").add_component<AdClient>(&seen);
        RewardVideo& video = reward_video(world);
        SecondaryAds& secondary = world.service<SecondaryAds>();
        secondary.add_listener(client);
        secondary.initialize("1234", true);
        video.load(AdRequest{}, "R");
        world.run_frames(3, 0.02f);
        client.listen_to(video);
        seen.clear();
        // Returns what arrived since the last call, without frame numbers or opening events, and
        // empties the list. Each check therefore sees one stretch of frames.
        const auto events = [&] {
            std::vector<std::string> out;
            for (const std::string& s : seen)
                if (std::string e = s.substr(s.find(' ') + 1); e != "opened" && !e.starts_with("start"))
                    out.push_back(e);
            seen.clear();
            return out;
        };
        EXPECT_FALSE(ad_on_screen(world));

        video.show();
        // Far longer than a scripted viewer needs, so an ad still up after 30 frames is waiting
        // for the player.
        world.run_frames(30, 0.02f);
        ASSERT_TRUE(ad_on_screen(world));
        EXPECT_EQ(ad_on_screen(world)->kind, AdOnScreen::Kind::reward_video);
        EXPECT_FALSE(ad_on_screen(world)->secondary);
        EXPECT_EQ(events(), std::vector<std::string>{});
        // The call only passes on the choice; its events come with the next frame, like the
        // others.
        end_ad_on_screen(world, c.did);
        world.run_frames(1, 0.02f);
        EXPECT_EQ(events(), c.primary);
        EXPECT_FALSE(ad_on_screen(world));

        // The first ad is gone by now, so the screen is free for the other network. Its results
        // carry the placement's name.
        secondary.show("rewardedVideo");
        world.run_frames(30, 0.02f);
        ASSERT_TRUE(ad_on_screen(world));
        EXPECT_TRUE(ad_on_screen(world)->secondary);
        end_ad_on_screen(world, c.did);
        world.run_frames(1, 0.02f);
        EXPECT_EQ(events(), c.secondary);
    }
    // Ending an ad when none is up does no more than leave a line in the log.
    World idle;
    end_ad_on_screen(idle, AdViewer::watches);
    EXPECT_TRUE(idle.log().contains("ads: no ad is on screen to end"));
}

// With fill off, loads fail and shows do nothing. The second half turns it on again and compares
// how the two networks recover.
TEST(SdkAds, NoFillLeavesNothingToShowUntilTheSettingsChange) {
    std::vector<std::string> seen;
    World world;
    auto& settings = world.create_object("Ads").add_component<AdNetworkSettings>();
    // Arguments for invoke are passed as a pointer to a Value, the way a script would reach the
    // setting.
    Value no(false);
    world.invoke(settings, "set_fill", &no);
    auto& client = world.create_object("Client").add_component<AdClient>(&seen);
    client.interstitial = Interstitial(world, "I");
    // The reason for the failure comes with the event and is written into the entry.
    client.interstitial.failed_to_load().add(client, [&](std::string why) { client.note("failed " + why); });
    client.interstitial.opened().add(client, [&] { client.note("opened"); });
    client.interstitial.load(AdRequest{});
    world.service<SecondaryAds>().add_listener(client);
    world.service<SecondaryAds>().initialize("1234", false);
    world.run_frames(4, 0.02f);

    EXPECT_FALSE(client.interstitial.is_loaded());
    EXPECT_FALSE(world.service<SecondaryAds>().is_ready());
    // Neither show has an ad to play. Each is logged and raises no event, which is why the list
    // below holds the load failures alone.
    client.interstitial.show();
    world.service<SecondaryAds>().show("rewardedVideo");
    world.run_frames(3, 0.02f);
    // The secondary network loads its two placements separately, so each one reports its own
    // failure; the primary reports one for the single request.
    EXPECT_EQ(seen, (std::vector<std::string>{"3 failed no fill", "3 error no fill for placement 'video'",
                                              "3 error no fill for placement 'rewardedVideo'"}));
    EXPECT_TRUE(world.log().contains("ads: interstitial (unit I) show ignored: nothing loaded"));
    EXPECT_TRUE(world.log().contains("ads: secondary placement 'rewardedVideo' show ignored: nothing loaded"));

    // A script turning the fill on: the secondary network tries again by itself.
    Value yes(true);
    world.invoke(settings, "set_fill", &yes);
    // Seven frames have run by now, and both placements become ready in the tenth without another
    // initialize.
    seen.clear();
    world.run_frames(3, 0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"10 ready video", "10 ready rewardedVideo"}));
    EXPECT_TRUE(world.service<SecondaryAds>().is_ready("rewardedVideo"));
    EXPECT_FALSE(client.interstitial.is_loaded());  // the primary network waits for a new request
}

TEST(SdkAds, SettingsComeFromTheComponentAndRejectUnknownViewers) {
    World world;
    auto& settings = world.create_object("Ads").add_component<AdNetworkSettings>();
    settings.network = AdNetwork::secondary;
    settings.set_viewer("skips");
    // The component's viewer applies to the network it names; the primary one keeps the default
    // and watches.
    EXPECT_EQ(ad_config(world, AdNetwork::secondary).viewer, AdViewer::skips);
    EXPECT_EQ(ad_config(world, AdNetwork::primary).viewer, AdViewer::watches);

    Value bad("sleeps");
    // An unknown name is refused and logged with the accepted ones, and the earlier choice stays.
    world.invoke(settings, "set_viewer", &bad);
    EXPECT_TRUE(world.log().contains("ad viewer 'sleeps' is not one of watches, skips, closes_early, fails"));
    EXPECT_EQ(ad_config(world, AdNetwork::secondary).viewer, AdViewer::skips);
}

TEST(SdkAds, NamedAndDefaultPlacementsReloadAfterAShow) {
    std::vector<std::string> seen;
    World world;
    auto& client = world.create_object("Client").add_component<AdClient>(&seen);
    SecondaryAds& ads = world.service<SecondaryAds>();
    ads.add_listener(client);
    // Too early: before initialize the show is refused with a log line, and nothing is queued for
    // later.
    ads.show();
    EXPECT_TRUE(world.log().contains("ads: secondary placement 'video' show ignored: the network is not initialised"));
    ads.initialize("1234", true);
    world.run_frames(3, 0.02f);
    ASSERT_TRUE(ads.is_ready("rewardedVideo"));
    // An unknown name is refused even on a network that is ready.
    ads.show("nowhere");
    EXPECT_TRUE(world.log().contains("placement 'nowhere' show ignored: there is no such placement"));

    seen.clear();
    ads.show("rewardedVideo");
    // The placement stops being ready as soon as show is called, not when the ad ends, so it
    // cannot be shown twice from one load.
    EXPECT_FALSE(ads.is_ready("rewardedVideo"));
    EXPECT_TRUE(ads.is_ready());  // the default placement is another one
    world.run_frames(5, 0.02f);
    // Three frames had run before the show. The ad starts in frame 4 and finishes in 6, and the
    // placement has loaded itself again by 8, with no call from the game.
    EXPECT_EQ(seen, (std::vector<std::string>{"4 start rewardedVideo", "6 finish rewardedVideo finished",
                                              "8 ready rewardedVideo"}));
    EXPECT_TRUE(world.log().contains("ads: secondary placement 'rewardedVideo' shown: watched to the end (finished)"));
}

// Destroys a component while events for it are on their way and checks that they are dropped and
// logged, while a second listener still gets its own.
TEST(SdkAds, DestroyedReceiversGetNothing) {
    std::vector<std::string> seen;
    World world;
    auto& object = world.create_object("Client");
    auto& client = object.add_component<AdClient>(&seen);
    // Both clients write to the same list, so an event that also reached the destroyed one would
    // appear twice.
    auto& survivor = world.create_object("Survivor").add_component<AdClient>(&seen);
    SecondaryAds& ads = world.service<SecondaryAds>();
    ads.add_listener(client);
    ads.add_listener(survivor);
    ads.initialize("1234", true);
    client.interstitial = Interstitial(world, "I");
    client.interstitial.load(AdRequest{});
    client.interstitial.closed().add(client, [&] { client.note("closed"); });
    world.run_frames(3, 0.02f);
    ASSERT_TRUE(client.interstitial.is_loaded());

    // This copy refers to the same ad as the member it was taken from, so the ad can still be
    // shown and finish after the component is gone.
    Interstitial held = client.interstitial;  // the ad outlives its component
    held.show();
    ads.show();
    world.destroy_now(object);  // after the events were raised, before they are delivered
    // Drops the ready entries from loading; what follows can only have come after the destruction.
    seen.clear();
    world.run_frames(5, 0.02f);

    // Each event appears once, from the survivor, and the interstitial's "closed" is absent
    // because its handler belonged to the destroyed client.
    EXPECT_EQ(seen, (std::vector<std::string>{"4 start video", "6 finish video finished", "8 ready video"}));
    EXPECT_TRUE(world.log().contains("ads: interstitial (unit I) closed: not delivered, its component was destroyed"));
    EXPECT_TRUE(world.log().contains("a secondary-network listener was destroyed without being removed"));
    // The show itself still ran to its end; only the delivery of its event was dropped.
    EXPECT_TRUE(world.log().contains("ads: interstitial shown (unit I): watched"));
}

TEST(SdkAds, BannerLoadsShowsHidesAndIsDestroyed) {
    std::vector<std::string> seen;
    World world;
    auto& client = world.create_object("Client").add_component<AdClient>(&seen);
    Banner banner(world, "B", AdSize{320, 40}, AdPosition::top);
    banner.loaded().add(client, [&] { client.note("banner loaded"); });
    // Loading also puts the banner on screen: it is visible below without a call to show.
    banner.load(AdRequest{});
    EXPECT_FALSE(banner.is_loaded());
    world.run_frames(3, 0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"3 banner loaded"}));
    EXPECT_TRUE(world.log().contains("ads: banner shown (unit B, 320x40 at top)"));
    EXPECT_TRUE(banner.is_visible());

    banner.hide();
    EXPECT_FALSE(banner.is_visible());
    EXPECT_TRUE(world.log().contains("ads: banner (unit B) hidden"));
    // A hidden banner stays loaded, so it returns at once and logs a second "shown" line, without
    // another request.
    banner.show();
    EXPECT_TRUE(banner.is_visible());
    EXPECT_EQ(world.log().count("ads: banner shown (unit B"), 2u);

    banner.destroy();
    // After destroy, show is logged and ignored, and the banner stays off the screen.
    banner.show();
    EXPECT_TRUE(world.log().contains("ads: banner (unit B) was destroyed: show ignored"));
    EXPECT_FALSE(banner.is_visible());

    // A banner made without a world or unit refers to no ad, and using it throws instead of being
    // ignored like a destroyed one.
    Banner none;
    EXPECT_THROW(none.hide(), MissingReference);
}
