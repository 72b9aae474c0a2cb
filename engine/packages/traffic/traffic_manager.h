// TrafficManager: the traffic package's singleton.
//
// `player` is the player reference: the object whose position counts as the
// player's for every distance test of the traffic and of the game. The scene
// may set it; while it is empty (or its object was destroyed) the manager
// takes, every frame, the active object tagged `player_tag`, else named
// `player_name`, so the reference stays on the player across respawns (a
// search that found nothing is tried again only once the world has changed
// what it could find: World::lookup_version). A
// player seated in a vehicle is a child of it, so its position follows the
// vehicle.
//
// vehicle_count and pedestrian_count are the live traffic vehicles and
// pedestrians; the recyclers of the game adjust them as they remove and bring
// back instances.
//
// The street sizes (lane width, lanes a way, sidewalk and crossing widths)
// are those of every street its junctions make (see traffic_junction.h).
//
// It publishes itself in `instance` on wake; the slot empties when it is
// destroyed, and the newest manager to wake wins.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class TrafficManager : public Behaviour {
public:
    static inline Ref<TrafficManager> instance{"TrafficManager.instance"};

    Ref<SceneObject> player;
    std::string player_tag = "Player";
    std::string player_name = "Player";
    int vehicle_count = 0;
    int pedestrian_count = 0;
    float lane_width = 3.5f;
    int lanes = 2;
    float sidewalk_width = 4;
    float crossing_width = 3;

    // The player reference's position; needs a player.
    Vec3 player_position() const;

    void on_wake() override;
    void on_start() override;
    void on_frame() override;

private:
    void find_player();

    // The last search that found nothing: what it looked for, and when.
    bool missed_ = false;
    std::uint64_t missed_at_ = 0;
    std::string missed_tag_, missed_name_;
};

}  // namespace engine
