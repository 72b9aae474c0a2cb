/*
 * Keeps the street network and a grid of movers up to date on demand. Adding or removing a
 * junction only marks the network stale; the next network() call rebuilds it and lays out an empty
 * grid over it. Each physics step marks the grid's contents stale, and the first near() query
 * after that calls place_movers() to file the vehicles, walkers and player by cell. The lists hold
 * plain pointers, so a member must be removed before it is destroyed.
 */
#include "engine/packages/traffic/traffic_roster.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/packages/traffic/ai_vehicle.h"
#include "engine/packages/traffic/pedestrian.h"
#include "engine/packages/traffic/traffic_junction.h"
#include "engine/packages/traffic/traffic_manager.h"
#include "engine/packages/vehicles/vehicle_motion.h"
#include "engine/physics/geometry.h"

namespace engine {

namespace {

// Takes out the first match and keeps the order of the rest; an item that is not in the list
// changes nothing.
template <class T>
void erase_one(std::vector<T*>& list, T* item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

// A heading that points straight up or down has no level part to normalize, so it falls back to
// the world's forward.
Vec3 level_forward(const SceneObject& o) {
    Vec3 f = o.transform().forward();
    f.y = 0;
    return f.length() > 1e-6f ? f.normalized() : Vec3::forward();
}

// The player is kept clear of as a walker, or, seated in a vehicle, as that vehicle.
constexpr float player_half_size = 0.5f;

}  // namespace

void TrafficRoster::add(TrafficJunction& junction) {
    junctions_.push_back(&junction);
    network_current_ = false;
}

void TrafficRoster::remove(TrafficJunction& junction) {
    erase_one(junctions_, &junction);
    network_current_ = false;
}

void TrafficRoster::remove(AiVehicle& vehicle) { erase_one(vehicles_, &vehicle); }
void TrafficRoster::remove(Pedestrian& walker) { erase_one(walkers_, &walker); }

const StreetNetwork& TrafficRoster::build_network() {
    std::vector<Vec3> positions;
    std::vector<std::pair<int, int>> streets;
    auto index_of = [&](const TrafficJunction* j) {
        auto it = std::find(junctions_.begin(), junctions_.end(), j);
        return it == junctions_.end() ? -1 : static_cast<int>(it - junctions_.begin());
    };
    for (std::size_t i = 0; i < junctions_.size(); ++i) {
        positions.push_back(junctions_[i]->transform().position());
        for (const auto& other : junctions_[i]->streets)
            if (const TrafficJunction* o = other.try_get()) {
                // The smaller index goes first, so a street between junctions 1 and 4 gives the
                // pair (1, 4) whichever end names it, and the same pair twice when both do.
                const int a = static_cast<int>(i), b = index_of(o);
                streets.emplace_back(std::min(a, b), std::max(a, b));
            }
    }
    // The sizes are read during a rebuild alone, so a later change to the manager's fields takes
    // effect when a junction is next added or removed. Without a manager the StreetGeometry
    // defaults stand.
    StreetGeometry geometry;
    if (const TrafficManager* m = TrafficManager::instance.try_get())
        geometry = {m->lane_width, m->lanes, m->sidewalk_width, m->crossing_width};
    network_ = StreetNetwork(std::move(positions), streets, geometry);
    network_current_ = true;
    size_cells();
    return network_;
}

void TrafficRoster::size_cells() {
    // The margin is 64 on each side. Junctions from x = 0 to 100 give an origin of -64 and 228 /
    // 16 = 14.25, cut to 14, plus 1 for the part cell: 15 columns.
    constexpr float margin = 4 * cell_size;
    Bounds b;
    for (const auto& j : network_.junctions()) b.add(j.position);
    if (b.empty()) b = Bounds::around({}, {});
    origin_x_ = b.min.x - margin;
    origin_z_ = b.min.z - margin;
    columns_ = static_cast<int>((b.max.x - b.min.x + 2 * margin) / cell_size) + 1;
    rows_ = static_cast<int>((b.max.z - b.min.z + 2 * margin) / cell_size) + 1;
    const std::size_t cells = static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_);
    cell_start_.assign(cells, 0);
    cell_count_.assign(cells, 0);
    // These indices belong to the old grid and could lie outside the new arrays when
    // place_movers() next clears by them.
    filled_.clear();
    cells_current_ = false;
}

void TrafficRoster::place_movers() {
    // This must come first, as a rebuild later on would wipe the cells being filled.
    network();  // sizes the grid
    for (int cell : filled_) cell_count_[static_cast<std::size_t>(cell)] = 0;
    filled_.clear();
    movers_.clear();
    for (const AiVehicle* v : vehicles_) {
        const SceneObject& o = v->object();
        const float speed = v->status == VehicleStatus::traffic ? v->street_speed() : motion_velocity(o).length();
        movers_.push_back({o.transform().position(), v->heading(), v->half_length, v->half_width, speed,
                           v->turning_left(), v->in_junction(), v->entered_junction(), v->order(), v,
                           v->status == VehicleStatus::player});
    }
    for (const Pedestrian* w : walkers_) {
        const SceneObject& o = w->object();
        movers_.push_back({o.transform().position(), w->heading(), 0.4f, 0.4f, w->speed, false, false, 0, 0, w});
    }
    if (const TrafficManager* m = TrafficManager::instance.try_get(); m && m->player)
        movers_.push_back({m->player_position(), level_forward(*m->player), player_half_size, player_half_size, 0,
                           false, false, 0, 0, m->player.try_get(), true});
    // A counting sort: count each filled cell's movers, give each cell its run,
    // then file the movers in their order, so a cell lists them as they came.
    by_cell_.resize(movers_.size());
    mover_cells_.clear();
    for (const Mover& m : movers_) {
        const int cell =
            cell_of(m.position.z, origin_z_, rows_) * columns_ + cell_of(m.position.x, origin_x_, columns_);
        mover_cells_.push_back(cell);
        // Relies on the counts having been zeroed: the first mover in a cell finds 0 and lists the
        // cell just once.
        if (cell_count_[static_cast<std::size_t>(cell)]++ == 0) filled_.push_back(cell);
    }
    int start = 0;
    // For movers in cells 7, 3, 7 the filled list is 7, 3 with counts 2 and 1, so the runs start
    // at 0 and 2. Filing gives by_cell_ 0, 2, 1 and leaves the starts at 2 and 3; taking off the
    // counts restores 0 and 2.
    for (int cell : filled_) {
        cell_start_[static_cast<std::size_t>(cell)] = start;
        start += cell_count_[static_cast<std::size_t>(cell)];
    }
    for (int i = 0; i < static_cast<int>(movers_.size()); ++i)
        by_cell_[static_cast<std::size_t>(
            cell_start_[static_cast<std::size_t>(mover_cells_[static_cast<std::size_t>(i)])]++)] = i;
    // the runs' starts moved to their ends while filing: back to their starts
    for (int cell : filled_) cell_start_[static_cast<std::size_t>(cell)] -= cell_count_[static_cast<std::size_t>(cell)];
    cells_current_ = true;
}

}  // namespace engine
