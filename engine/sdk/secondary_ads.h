// The secondary ad network: videos by placement name, reported to listeners.
// A simulation (see ad_simulation.h); listener calls arrive at the start of
// the next frame (sdk_dispatcher.h).
//
//   SecondaryAds& ads = SecondaryAds::instance(world());
//   ads.add_listener(*this);            // in on_wake; remove in on_destroy
//   ads.initialize(gameID, testMode);
//   ... if (ads.is_ready("rewardedVideo")) ads.show("rewardedVideo");
//
// After initialising, every placement loads; a shown one loads again once it
// has finished. A listener that is a component and was destroyed without
// being removed gets nothing (and a log line); any other listener must be
// removed before it dies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "engine/sdk/ad_simulation.h"

namespace engine {

class SdkDispatcher;

enum class ShowResult { failed, skipped, finished };
const char* show_result_name(ShowResult result);

// Named apart from the hooks of Behaviour, so that a component can listen.
class SecondaryAdListener {
public:
    virtual ~SecondaryAdListener() = default;
    virtual void ready(const std::string& placement) = 0;
    virtual void error(const std::string& message) = 0;
    virtual void start(const std::string& placement) = 0;
    virtual void finish(const std::string& placement, ShowResult result) = 0;
};

class SecondaryAds : public Service {
public:
    static SecondaryAds& instance(World& world) { return world.service<SecondaryAds>(); }

    explicit SecondaryAds(World& world);

    void initialize(const std::string& game_id, bool test_mode);
    bool is_initialized() const { return initialized_; }
    bool test_mode() const { return test_mode_; }
    const std::string& game_id() const { return game_id_; }

    void add_listener(SecondaryAdListener& listener);
    void remove_listener(SecondaryAdListener& listener);
    std::size_t listener_count() const { return listeners_.size(); }

    // The default placement is the first of the list.
    bool is_ready() const;
    bool is_ready(std::string_view placement) const;
    // Not ready: a log line and nothing else.
    void show();
    void show(std::string_view placement);

    // The placements the network offers; "video" and "rewardedVideo" unless set.
    void set_placements(std::vector<std::string> placements);
    const std::string& default_placement() const;

    const AdNetworkConfig& config() const { return config_; }
    void set_config(const AdNetworkConfig& config);

    void after_gui() override;

    // See set_player_at_screen (ad_simulation.h).
    void set_player_decides(bool decides) { player_decides_ = decides; }
    // The placement showing until the player ends it, if any.
    const std::string* waiting_for_player() const;
    bool end_for_player(AdViewer what_the_player_did);

private:
    enum class State { idle, loading, ready, no_fill, showing };
    struct Placement {
        std::string name;
        State state = State::idle;
        int countdown = 0;
        AdViewer viewer = AdViewer::watches;
        bool player_decides = false;  // of the showing now
    };
    struct Listener {
        SecondaryAdListener* listener;
        AnchorPtr receiver;  // empty unless the listener is a component
    };

    Placement* find(std::string_view name);
    const Placement* find(std::string_view name) const;
    void start_loading(Placement& p);
    void finish_loading(Placement& p);
    void finish_showing(Placement& p);
    template <class F>
    void notify(const std::string& what, F call);

    World& world_;
    SdkDispatcher& dispatcher_;
    AdNetworkConfig config_;
    std::vector<Placement> placements_;
    std::vector<Listener> listeners_;
    std::string game_id_;
    bool test_mode_ = false;
    bool initialized_ = false;
    bool player_decides_ = false;
};

}  // namespace engine
