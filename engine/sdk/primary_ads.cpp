/*
 * Forwards the game's ad handles to PrimaryAdNetwork, which does the work on the PrimaryAd that a
 * handle shares with its copies. Interstitial and Banner may be empty, so their calls pass through
 * ad(), which throws before a null pointer is used. RewardVideo has no such check, as only the
 * network can construct one, around an ad it has just created. Events are members of the shared
 * ad, so a handler added through one copy also hears of a load or show started through another.
 */
#include "engine/sdk/primary_ads.h"

#include "engine/core/error.h"
#include "engine/sdk/primary_ad_network.h"

namespace engine {

const char* ad_position_name(AdPosition position) {
    switch (position) {
        case AdPosition::top:
            return "top";
        case AdPosition::bottom:
            return "bottom";
        case AdPosition::top_left:
            return "top left";
        case AdPosition::top_right:
            return "top right";
        case AdPosition::bottom_left:
            return "bottom left";
        case AdPosition::bottom_right:
            return "bottom right";
        case AdPosition::center:
            return "center";
    }
    // Only a value outside the enumerators gets here.
    return "?";
}

void initialize_primary_ads(Behaviour& receiver, std::function<void()> on_complete) {
    receiver.world().service<PrimaryAdNetwork>().initialize(receiver, std::move(on_complete));
}

// ---- interstitial ----

Interstitial::Interstitial(World& world, std::string ad_unit_id)
    : ad_(world.service<PrimaryAdNetwork>().create(PrimaryAdKind::interstitial, std::move(ad_unit_id))) {}

// The check comes before any use of ad_, so callers such as load() can pass ad_ on to the network
// knowing it is set.
PrimaryAd& Interstitial::ad() const {
    if (!ad_) throw MissingReference("primary-network interstitial");
    return *ad_;
}

void Interstitial::load(const AdRequest&) { ad().network->load(ad_); }
bool Interstitial::is_loaded() const { return ad().state == PrimaryAd::State::loaded; }
void Interstitial::show() { ad().network->show(ad_); }
void Interstitial::destroy() { ad().network->destroy(ad_); }
// The reference points into the shared ad and is valid only as long as some handle or the network
// keeps that ad alive.
const std::string& Interstitial::ad_unit_id() const { return ad().unit; }
SdkEvent<>& Interstitial::loaded() { return ad().loaded; }
SdkEvent<std::string>& Interstitial::failed_to_load() { return ad().failed_to_load; }
SdkEvent<>& Interstitial::opened() { return ad().opened; }
SdkEvent<>& Interstitial::closed() { return ad().closed; }

// ---- reward video ----

RewardVideo& reward_video(World& world) { return world.service<PrimaryAdNetwork>().reward_video(); }

// The unit changes only when a new load can start. After load with "A", a call with "B" while "A"
// is still loading, loaded or showing leaves the unit at "A", so log lines and ad_unit_id() keep
// naming the ad really in use.
void RewardVideo::load(const AdRequest&, const std::string& ad_unit_id) {
    if (ad_->state != PrimaryAd::State::loading && ad_->state != PrimaryAd::State::loaded &&
        ad_->state != PrimaryAd::State::showing)
        ad_->unit = ad_unit_id;
    ad_->network->load(ad_);
}
bool RewardVideo::is_loaded() const { return ad_->state == PrimaryAd::State::loaded; }
void RewardVideo::show() { ad_->network->show(ad_); }
const std::string& RewardVideo::ad_unit_id() const { return ad_->unit; }
SdkEvent<>& RewardVideo::loaded() { return ad_->loaded; }
SdkEvent<std::string>& RewardVideo::failed_to_load() { return ad_->failed_to_load; }
SdkEvent<>& RewardVideo::opened() { return ad_->opened; }
SdkEvent<Reward>& RewardVideo::rewarded() { return ad_->rewarded; }
SdkEvent<>& RewardVideo::closed() { return ad_->closed; }

// ---- banner ----

Banner::Banner(World& world, std::string ad_unit_id, AdSize size, AdPosition position)
    : ad_(world.service<PrimaryAdNetwork>().create(PrimaryAdKind::banner, std::move(ad_unit_id))) {
    // create() takes only kind and unit, so size and position are filled in here, before any load
    // can show the banner.
    ad_->size = size;
    ad_->position = position;
}

PrimaryAd& Banner::ad() const {
    if (!ad_) throw MissingReference("primary-network banner");
    return *ad_;
}

void Banner::load(const AdRequest&) { ad().network->load(ad_); }
bool Banner::is_loaded() const { return ad().state == PrimaryAd::State::loaded; }
// is_loaded() goes through ad(), so an empty handle throws before ad_ is dereferenced here.
bool Banner::is_visible() const { return is_loaded() && ad_->visible; }
// Hiding only clears a flag: the banner stays loaded, and show() brings it back without another
// load.
void Banner::hide() { ad().network->set_visible(*ad_, false); }
// This goes to set_visible(), not to the network's show(), so the banner stays in the loaded state
// and starts no countdown.
void Banner::show() { ad().network->set_visible(*ad_, true); }
void Banner::destroy() { ad().network->destroy(ad_); }
const std::string& Banner::ad_unit_id() const { return ad().unit; }
AdSize Banner::size() const { return ad().size; }
AdPosition Banner::position() const { return ad().position; }
SdkEvent<>& Banner::loaded() { return ad().loaded; }
SdkEvent<std::string>& Banner::failed_to_load() { return ad().failed_to_load; }

}  // namespace engine
