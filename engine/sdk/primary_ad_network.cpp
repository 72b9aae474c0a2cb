/*
 * Steps simulated ads through their states: load() and show() start a countdown, after_gui() runs
 * it down, and finish_loading() or finish_showing() ends the step. The state and the events sit in
 * PrimaryAd, shared between the game's handles and this network, which holds its own reference in
 * busy_ while a countdown runs. A full-screen ad shown while player_decides_ is set goes to
 * waiting_ instead and stays there until end_for_player() or destroy(). Results go out as events
 * queued on the dispatcher, so no handler runs inside these methods. A finished showing returns
 * the ad to idle, so it must be loaded again before the next show().
 */
#include "engine/sdk/primary_ad_network.h"

#include <algorithm>

namespace engine {

namespace {

const char* kind_name(PrimaryAdKind kind) {
    switch (kind) {
        case PrimaryAdKind::interstitial:
            return "interstitial";
        case PrimaryAdKind::reward_video:
            return "reward video";
        case PrimaryAdKind::banner:
            return "banner";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn when a new kind is left out.
    return "ad";
}

// How a showing ended, as the transcript says it.
const char* outcome(PrimaryAdKind kind, AdViewer viewer) {
    // Only a reward video mentions the reward: a skipped one reads "skipped, no reward", a skipped
    // interstitial just "skipped".
    bool reward = kind == PrimaryAdKind::reward_video;
    switch (viewer) {
        case AdViewer::watches:
            return reward ? "watched, reward granted" : "watched";
        case AdViewer::skips:
            return reward ? "skipped, no reward" : "skipped";
        case AdViewer::closes_early:
            return reward ? "closed before the reward, no reward" : "closed early";
        case AdViewer::fails:
            return reward ? "failed to play, no reward" : "failed to play";
    }
    return "";
}

}  // namespace

std::string PrimaryAd::label() const {
    return std::string(kind_name(kind)) + " (unit " + (unit.empty() ? "none" : unit) + ")";
}

// create() may run in the initialiser list because it touches no member; it only stores the
// network's address in the new ad.
PrimaryAdNetwork::PrimaryAdNetwork(World& world)
    : world_(world),
      dispatcher_(world.service<SdkDispatcher>()),
      reward_video_(create(PrimaryAdKind::reward_video, "")) {}

// The ad must be owned by a shared_ptr from the start, since finish_loading() calls
// shared_from_this() on banners.
std::shared_ptr<PrimaryAd> PrimaryAdNetwork::create(PrimaryAdKind kind, std::string unit) {
    auto ad = std::make_shared<PrimaryAd>();
    ad->network = this;
    ad->kind = kind;
    ad->unit = std::move(unit);
    return ad;
}

// Neither load() nor show() checks that this was called; it only logs and queues the callback.
void PrimaryAdNetwork::initialize(Behaviour& receiver, std::function<void()> on_complete) {
    world_.log().info("ads: primary network initialised");
    dispatcher_.post(receiver, "ads: primary network initialised", std::move(on_complete));
}

// Negative frame counts become 0. A countdown already running keeps its old length, and a showing
// keeps the viewer copied in show(), but fill is read when a load ends, so a change to it also
// affects loads under way.
void PrimaryAdNetwork::set_config(const AdNetworkConfig& config) {
    config_ = config;
    config_.load_frames = std::max(0, config.load_frames);
    config_.watch_frames = std::max(0, config.watch_frames);
}

void PrimaryAdNetwork::load(const std::shared_ptr<PrimaryAd>& ad) {
    using State = PrimaryAd::State;
    // Only an idle ad or one that got no fill starts a load. A repeated call while loading or
    // loaded returns silently and raises no second event.
    switch (ad->state) {
        case State::loading:
        case State::loaded:
            return;  // already on its way
        case State::showing:
            world_.log().warning("ads: " + ad->label() + " is showing: load ignored");
            return;
        case State::destroyed:
            world_.log().warning("ads: " + ad->label() + " was destroyed: load ignored");
            return;
        case State::idle:
        case State::no_fill:
            break;
    }
    ad->state = State::loading;
    ad->countdown = config_.load_frames;
    // The shared reference keeps the ad alive until its load ends, even if the game drops its
    // handle meanwhile.
    busy_.push_back(ad);
}

void PrimaryAdNetwork::show(const std::shared_ptr<PrimaryAd>& ad) {
    if (ad->state != PrimaryAd::State::loaded) {
        world_.log().warning("ads: " + ad->label() + " show ignored: nothing loaded");
        return;
    }
    ad->state = PrimaryAd::State::showing;
    ad->countdown = config_.watch_frames;
    // The viewer is fixed per showing, so a later set_config() does not change how this one ends.
    ad->viewer = config_.viewer;
    ad->opened.raise(dispatcher_, "ads: " + ad->label() + " opened");
    // An ad the player ends has no use for the countdown, so it stays out of busy_ and after_gui()
    // does not touch it.
    if (player_decides_ && ad->kind != PrimaryAdKind::banner) {
        if (waiting_) end_for_player(AdViewer::closes_early);  // one full-screen ad at a time
        waiting_ = ad;
        return;
    }
    busy_.push_back(ad);
}

void PrimaryAdNetwork::destroy(const std::shared_ptr<PrimaryAd>& ad) {
    if (ad->state == PrimaryAd::State::destroyed) return;
    ad->state = PrimaryAd::State::destroyed;
    // Leaving busy_ and waiting_ cancels the pending step, so it raises no loaded or closed event.
    // Events queued earlier are not recalled.
    std::erase(busy_, ad);
    if (waiting_ == ad) waiting_.reset();
    world_.log().info("ads: " + ad->label() + " destroyed");
}

void PrimaryAdNetwork::set_visible(PrimaryAd& banner, bool visible) {
    using State = PrimaryAd::State;
    if (banner.state == State::destroyed) {
        world_.log().warning("ads: " + banner.label() + " was destroyed: " + (visible ? "show" : "hide") + " ignored");
        return;
    }
    bool changed = banner.visible != visible;
    // The wish is stored even before the banner has loaded; finish_loading() reads it to decide
    // whether the banner appears.
    banner.visible = visible;
    if (banner.state != State::loaded) {
        if (visible) world_.log().warning("ads: " + banner.label() + " not loaded yet: it appears once loaded");
        return;
    }
    // Only a real change is logged: a second hide in a row adds no line.
    if (!changed) return;
    if (visible)
        show_banner(banner);
    else
        world_.log().info("ads: " + banner.label() + " hidden");
}

void PrimaryAdNetwork::show_banner(PrimaryAd& banner) {
    world_.log().info("ads: banner shown (unit " + banner.unit + ", " + std::to_string(banner.size.width) + "x" +
                      std::to_string(banner.size.height) + " at " + ad_position_name(banner.position) + ")");
}

bool PrimaryAdNetwork::end_for_player(AdViewer what_the_player_did) {
    if (!waiting_) return false;
    // Clearing waiting_ first leaves the slot free for the next ad, while the local reference
    // keeps this one alive through finish_showing().
    const std::shared_ptr<PrimaryAd> ad = std::exchange(waiting_, nullptr);
    if (ad->state != PrimaryAd::State::showing) return true;  // destroyed meanwhile
    ad->viewer = what_the_player_did;
    finish_showing(*ad);
    return true;
}

// The weak references are not pruned here, so expired ones are skipped along with banners that are
// hidden, destroyed or not loaded.
std::vector<BannerOnScreen> PrimaryAdNetwork::banners_shown() const {
    std::vector<BannerOnScreen> shown;
    for (const auto& weak : banners_)
        if (const auto banner = weak.lock(); banner && banner->state == PrimaryAd::State::loaded && banner->visible)
            shown.push_back({banner->unit, banner->size, banner->position});
    return shown;
}

void PrimaryAdNetwork::after_gui() {
    // Finished ads are collected first, because erasing from busy_ inside the loop over it would
    // invalidate the iteration. The copies in due also keep the ads alive for the finish calls.
    std::vector<std::shared_ptr<PrimaryAd>> due;
    for (auto& ad : busy_) {
        // The step ends on the call that finds 0, one after the countdown runs out: with
        // load_frames 2 the calls see 2, 1 and 0, and the third one finishes the load.
        if (ad->countdown > 0)
            --ad->countdown;
        else
            due.push_back(ad);
    }
    for (auto& ad : due) {
        std::erase(busy_, ad);
        if (ad->state == PrimaryAd::State::loading)
            finish_loading(*ad);
        else if (ad->state == PrimaryAd::State::showing)
            finish_showing(*ad);
    }
}

void PrimaryAdNetwork::finish_loading(PrimaryAd& ad) {
    // A missing unit is tested before the fill setting, so such an ad fails even when the network
    // has fill.
    std::string failure = ad.unit.empty() ? "no ad-unit identifier" : config_.fill ? "" : "no fill";
    if (!failure.empty()) {
        ad.state = PrimaryAd::State::no_fill;
        world_.log().info("ads: " + ad.label() + " failed to load: " + failure);
        ad.failed_to_load.raise(dispatcher_, "ads: " + ad.label() + " failed to load", failure);
        return;
    }
    ad.state = PrimaryAd::State::loaded;
    world_.log().info("ads: " + ad.label() + " loaded");
    if (ad.kind == PrimaryAdKind::banner) {
        // Expired entries are dropped whenever another banner loads, which keeps the list from
        // growing with banners long gone.
        std::erase_if(banners_, [](const std::weak_ptr<PrimaryAd>& b) { return b.expired(); });
        banners_.push_back(ad.shared_from_this());
    }
    if (ad.kind == PrimaryAdKind::banner && ad.visible) show_banner(ad);
    ad.loaded.raise(dispatcher_, "ads: " + ad.label() + " loaded");
}

void PrimaryAdNetwork::finish_showing(PrimaryAd& ad) {
    ad.state = PrimaryAd::State::idle;
    world_.log().info(std::string("ads: ") + kind_name(ad.kind) + " shown (unit " + ad.unit +
                      "): " + outcome(ad.kind, ad.viewer));
    // The reward is raised before closed, so handlers learn of it first. Any other ending, a
    // failed playback included, raises closed alone.
    if (ad.kind == PrimaryAdKind::reward_video && ad.viewer == AdViewer::watches)
        ad.rewarded.raise(dispatcher_, "ads: " + ad.label() + " granted its reward", Reward{"reward", 1});
    ad.closed.raise(dispatcher_, "ads: " + ad.label() + " closed");
}

}  // namespace engine
