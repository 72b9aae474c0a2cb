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

template <class T>
void erase_one(std::vector<T*>& list, T* item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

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
                const int a = static_cast<int>(i), b = index_of(o);
                streets.emplace_back(std::min(a, b), std::max(a, b));
            }
    }
    StreetGeometry geometry;
    if (const TrafficManager* m = TrafficManager::instance.try_get())
        geometry = {m->lane_width, m->lanes, m->sidewalk_width, m->crossing_width};
    network_ = StreetNetwork(std::move(positions), streets, geometry);
    network_current_ = true;
    size_cells();
    return network_;
}

void TrafficRoster::size_cells() {
    constexpr float margin = 4 * cell_size;
    Bounds b;
    for (const auto& j : network_.junctions()) b.add(j.position);
    if (b.empty()) b = Bounds::around({}, {});
    origin_x_ = b.min.x - margin;
    origin_z_ = b.min.z - margin;
    columns_ = static_cast<int>((b.max.x - b.min.x + 2 * margin) / cell_size) + 1;
    rows_ = static_cast<int>((b.max.z - b.min.z + 2 * margin) / cell_size) + 1;
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
    filled_.clear();
    cells_current_ = false;
}

void TrafficRoster::place_movers() {
    network();  // sizes the grid
    for (int cell : filled_) cells_[static_cast<std::size_t>(cell)].clear();
    filled_.clear();
    movers_.clear();
    for (const AiVehicle* v : vehicles_) {
        const SceneObject& o = v->object();
        const float speed = v->status == VehicleStatus::traffic ? v->street_speed() : motion_velocity(o).length();
        movers_.push_back({o.transform().position(), v->heading(), v->half_length, v->half_width, speed,
                           v->turning_left(), v->in_junction(), v->entered_junction(), v->order(), v});
    }
    for (const Pedestrian* w : walkers_) {
        const SceneObject& o = w->object();
        movers_.push_back({o.transform().position(), w->heading(), 0.4f, 0.4f, w->speed, false, false, 0, 0, w});
    }
    if (const TrafficManager* m = TrafficManager::instance.try_get(); m && m->player)
        movers_.push_back({m->player_position(), level_forward(*m->player), player_half_size, player_half_size, 0,
                           false, false, 0, 0, m->player.try_get()});
    for (int i = 0; i < static_cast<int>(movers_.size()); ++i) {
        const Vec3 p = movers_[static_cast<std::size_t>(i)].position;
        const int cell = cell_of(p.z, origin_z_, rows_) * columns_ + cell_of(p.x, origin_x_, columns_);
        auto& list = cells_[static_cast<std::size_t>(cell)];
        if (list.empty()) filled_.push_back(cell);
        list.push_back(i);
    }
    cells_current_ = true;
}

}  // namespace engine
