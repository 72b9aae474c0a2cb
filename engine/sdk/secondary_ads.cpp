/*
 * Simulates an ad network whose placements load by themselves. Once initialize() has succeeded, a
 * placement goes from loading to ready, show() takes it to showing, and finish_showing() starts
 * the next load; after_gui() counts the frames of both steps. A showing that the player decides
 * skips the countdown and waits for end_for_player(). Listeners hear of errors, readiness, starts
 * and endings through notify(), which queues the calls on the dispatcher, so none of them runs
 * inside the method that caused it.
 */
#include "engine/sdk/secondary_ads.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/sdk/sdk_dispatcher.h"

namespace engine {

const char* show_result_name(ShowResult result) {
    switch (result) {
        case ShowResult::failed:
            return "failed";
        case ShowResult::skipped:
            return "skipped";
        case ShowResult::finished:
            return "finished";
    }
    return "?";
}

namespace {

// Skipping and closing early give listeners the same result, skipped; only the log line tells them
// apart, through how_it_ended().
ShowResult result_of(AdViewer viewer) {
    switch (viewer) {
        case AdViewer::watches:
            return ShowResult::finished;
        case AdViewer::skips:
        case AdViewer::closes_early:
            return ShowResult::skipped;
        case AdViewer::fails:
            return ShowResult::failed;
    }
    return ShowResult::failed;
}

const char* how_it_ended(AdViewer viewer) {
    switch (viewer) {
        case AdViewer::watches:
            return "watched to the end";
        case AdViewer::skips:
            return "skipped";
        case AdViewer::closes_early:
            return "closed early";
        case AdViewer::fails:
            return "failed to play";
    }
    return "";
}

std::string placement_label(std::string_view placement) { return "placement '" + std::string(placement) + "'"; }

}  // namespace

SecondaryAds::SecondaryAds(World& world) : world_(world), dispatcher_(world.service<SdkDispatcher>()) {
    // The first name becomes the default placement, used by is_ready() and show() without an
    // argument.
    set_placements({"video", "rewardedVideo"});
}

// Queues one call per listener registered now. The call is copied into each delivery and runs
// later, so it must own what it uses; that is why callers capture names by value.
template <class F>
void SecondaryAds::notify(const std::string& what, F call) {
    std::erase_if(listeners_, [&](const Listener& l) {
        // Only a component has an anchor that tells of its end. Any other listener stays in the
        // list until remove_listener(), so it must be removed before it is destroyed.
        bool gone = l.receiver && !l.receiver->component;
        if (gone) world_.log().warning("ads: a secondary-network listener was destroyed without being removed");
        return gone;
    });
    for (const Listener& l : listeners_) {
        SecondaryAdListener* listener = l.listener;
        // Removed between the event and its delivery: nothing arrives.
        dispatcher_.post(l.receiver, what, [this, listener, call] {
            // The pointer is only compared until it is found in the list, so a listener already
            // removed is not dereferenced.
            bool listening = std::any_of(listeners_.begin(), listeners_.end(),
                                         [&](const Listener& x) { return x.listener == listener; });
            if (listening) call(*listener);
        });
    }
}

void SecondaryAds::initialize(const std::string& game_id, bool test_mode) {
    // The first successful call wins: a later one with another game identifier or test mode
    // changes nothing.
    if (initialized_) {
        world_.log().info("ads: secondary network already initialised (game " + game_id_ + ")");
        return;
    }
    if (game_id.empty()) {
        world_.log().error("ads: secondary network not initialised: no game identifier");
        // initialized_ stays unset on this path, so a later call with an identifier can still
        // succeed.
        notify("ads: secondary network error",
               [](SecondaryAdListener& l) { l.error("initialisation failed: no game identifier"); });
        return;
    }
    game_id_ = game_id;
    test_mode_ = test_mode;
    initialized_ = true;
    world_.log().info("ads: secondary network initialised (game " + game_id + (test_mode ? ", test mode)" : ")"));
    for (Placement& p : placements_) start_loading(p);
}

void SecondaryAds::add_listener(SecondaryAdListener& listener) {
    // Adding a listener twice keeps one entry, so an event reaches it once.
    for (const Listener& l : listeners_)
        if (l.listener == &listener) return;
    // The cast finds out whether the listener is also a component. If not, the anchor is null and
    // the dispatcher delivers without a component check.
    auto* component = dynamic_cast<Behaviour*>(&listener);
    listeners_.push_back({&listener, component ? component->anchor() : nullptr});
}

void SecondaryAds::remove_listener(SecondaryAdListener& listener) {
    std::erase_if(listeners_, [&](const Listener& l) { return l.listener == &listener; });
}

bool SecondaryAds::is_ready() const { return is_ready(default_placement()); }

bool SecondaryAds::is_ready(std::string_view placement) const {
    const Placement* p = find(placement);
    // An unknown placement counts as not ready.
    return p && p->state == State::ready;
}

void SecondaryAds::show() { show(default_placement()); }

void SecondaryAds::show(std::string_view placement) {
    Placement* p = find(placement);
    // The order matters: the test for a missing placement must come before p->state is read.
    std::string problem = !initialized_              ? "the network is not initialised"
                          : !p                       ? "there is no such placement"
                          : p->state != State::ready ? "nothing loaded"
                                                     : "";
    if (!problem.empty()) {
        world_.log().warning("ads: secondary " + placement_label(placement) + " show ignored: " + problem);
        return;
    }
    // Ending the other showing changes placements in place and does not resize the list, so p
    // stays valid.
    if (player_decides_) end_for_player(AdViewer::closes_early);  // one full-screen ad at a time
    p->state = State::showing;
    p->countdown = config_.watch_frames;
    p->viewer = config_.viewer;
    // Stored per showing, so switching player_decides_ later does not change how this one ends.
    p->player_decides = player_decides_;
    std::string name = p->name;
    notify("ads: secondary " + placement_label(name) + " started", [name](SecondaryAdListener& l) { l.start(name); });
}

void SecondaryAds::set_placements(std::vector<std::string> placements) {
    // The new list is built beside the old one, so find() can still copy the state and countdown
    // of a placement whose name is kept.
    std::vector<Placement> next;
    for (std::string& name : placements) {
        // Empty and repeated names are dropped: "a", "", "a", "b" gives "a" and "b".
        if (name.empty() || std::any_of(next.begin(), next.end(), [&](auto& p) { return p.name == name; })) continue;
        const Placement* old = find(name);
        next.push_back(old ? *old : Placement{name});
    }
    placements_ = std::move(next);
    // Kept placements that are loading, ready or showing carry on; only idle ones start a load.
    if (initialized_)
        for (Placement& p : placements_)
            if (p.state == State::idle) start_loading(p);
}

const std::string& SecondaryAds::default_placement() const {
    // Static, so the returned reference outlives the call when there are no placements.
    // set_placements() admits no empty name, so looking this one up finds nothing.
    static const std::string none;
    return placements_.empty() ? none : placements_.front().name;
}

void SecondaryAds::set_config(const AdNetworkConfig& config) {
    config_ = config;
    config_.load_frames = std::max(0, config.load_frames);
    config_.watch_frames = std::max(0, config.watch_frames);
    // after_gui() passes over placements without fill, so a new configuration is what gives them
    // another try. Countdowns already running keep their length.
    for (Placement& p : placements_)
        if (p.state == State::no_fill) start_loading(p);
}

// The pointer leads into placements_ and is valid only until set_placements() replaces the list.
const std::string* SecondaryAds::waiting_for_player() const {
    for (const Placement& p : placements_)
        if (p.state == State::showing && p.player_decides) return &p.name;
    return nullptr;
}

bool SecondaryAds::end_for_player(AdViewer what_the_player_did) {
    for (Placement& p : placements_)
        if (p.state == State::showing && p.player_decides) {
            // The player's action replaces the configured viewer before finish_showing() derives
            // the result from it.
            p.viewer = what_the_player_did;
            p.player_decides = false;
            finish_showing(p);
            return true;
        }
    return false;
}

void SecondaryAds::after_gui() {
    for (Placement& p : placements_) {
        if (p.state != State::loading && p.state != State::showing) continue;
        if (p.state == State::showing && p.player_decides) continue;
        // With watch_frames 1, the first call lowers the countdown to 0 and the second ends the
        // showing. The reload that follows starts counting on the next call.
        if (p.countdown > 0) {
            --p.countdown;
            continue;
        }
        if (p.state == State::loading)
            finish_loading(p);
        else
            finish_showing(p);
    }
}

SecondaryAds::Placement* SecondaryAds::find(std::string_view name) {
    for (Placement& p : placements_)
        if (p.name == name) return &p;
    return nullptr;
}

const SecondaryAds::Placement* SecondaryAds::find(std::string_view name) const {
    // Casting const away lets both versions share one search, which changes nothing; the result is
    // const again for the caller.
    return const_cast<SecondaryAds*>(this)->find(name);
}

void SecondaryAds::start_loading(Placement& p) {
    p.state = State::loading;
    p.countdown = config_.load_frames;
}

void SecondaryAds::finish_loading(Placement& p) {
    std::string name = p.name;
    // Fill is read when the load ends, so a configuration set during the countdown decides the
    // outcome.
    if (!config_.fill) {
        p.state = State::no_fill;
        world_.log().info("ads: secondary " + placement_label(name) + " failed to load: no fill");
        notify("ads: secondary network error",
               [name](SecondaryAdListener& l) { l.error("no fill for " + placement_label(name)); });
        return;
    }
    p.state = State::ready;
    world_.log().info("ads: secondary " + placement_label(name) + " ready");
    notify("ads: secondary " + placement_label(name) + " ready", [name](SecondaryAdListener& l) { l.ready(name); });
}

void SecondaryAds::finish_showing(Placement& p) {
    std::string name = p.name;
    ShowResult result = result_of(p.viewer);
    world_.log().info("ads: secondary " + placement_label(name) + " shown: " + how_it_ended(p.viewer) + " (" +
                      show_result_name(result) + ")");
    // A failed playback sends two calls, first the error and then finished with the failed result,
    // so a listener waiting for the ending still gets it.
    if (result == ShowResult::failed)
        notify("ads: secondary network error",
               [name](SecondaryAdListener& l) { l.error(placement_label(name) + " failed to play"); });
    notify("ads: secondary " + placement_label(name) + " finished",
           [name, result](SecondaryAdListener& l) { l.finish(name, result); });
    // Reloading comes last, once the result has been taken from the placement; the game never has
    // to ask for the next ad.
    start_loading(p);
}

}  // namespace engine
