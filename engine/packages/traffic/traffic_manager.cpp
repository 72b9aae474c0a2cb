/*
 * Keeps `player` filled: at start and each frame, an empty reference is looked up by tag, then by
 * name. A failed search is remembered with the world's lookup version and the strings it used.
 * TrafficRoster finds the manager through `instance`, reading the street sizes when it builds its
 * network and the player's position when it files movers.
 */
#include "engine/packages/traffic/traffic_manager.h"

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/packages/field_checks.h"

namespace engine {

static const Registration<TrafficManager> registration("TrafficManager", [](auto& c) {
    c.field("player", &TrafficManager::player);
    c.field("player_tag", &TrafficManager::player_tag);
    c.field("player_name", &TrafficManager::player_name);
    c.field("vehicle_count", &TrafficManager::vehicle_count);
    c.field("pedestrian_count", &TrafficManager::pedestrian_count);
    c.field("lane_width", &TrafficManager::lane_width, package_checks::positive);
    c.field("lanes", &TrafficManager::lanes, package_checks::positive_count);
    c.field("sidewalk_width", &TrafficManager::sidewalk_width, package_checks::not_negative);
    c.field("crossing_width", &TrafficManager::crossing_width, package_checks::not_negative);
});

Vec3 TrafficManager::player_position() const { return player->transform().position(); }

void TrafficManager::on_wake() { instance = this; }

// Also before the first frame, so the reference is there for every reader's
// first frame.
void TrafficManager::on_start() { find_player(); }
void TrafficManager::on_frame() { find_player(); }

void TrafficManager::find_player() {
    if (player) return;
    World& w = world();
    // A remembered miss holds only while the lookup version and both strings are unchanged, so
    // setting a new `player_tag` brings a fresh search. Finding a player clears `missed_`, so
    // losing that player later also starts one.
    if (missed_ && missed_at_ == w.lookup_version() && missed_tag_ == player_tag && missed_name_ == player_name) return;
    SceneObject* found = player_tag.empty() ? nullptr : w.find_with_tag(player_tag);
    if (!found && !player_name.empty()) found = w.find(player_name);
    player = found;
    missed_ = !found;
    if (!missed_) return;
    missed_at_ = w.lookup_version();
    missed_tag_ = player_tag;
    missed_name_ = player_name;
}

}  // namespace engine
