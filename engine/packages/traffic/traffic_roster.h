// TrafficRoster: the traffic package's own lists in a world, so that no
// vehicle or walker looks through the world: the junctions, with the street
// network they make (built again only when they change), the vehicles and
// walkers, and where each of them and the player stood at the latest physics
// step, by cell.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/packages/traffic/street_network.h"

namespace engine {

class AiVehicle;
class Pedestrian;
class TrafficJunction;

class TrafficRoster : public Service {
public:
    // Something a vehicle keeps its distance to.
    struct Mover {
        Vec3 position;
        Vec3 heading;  // unit, level
        float half_length = 0.4f;
        float half_width = 0.4f;
        float speed = 0;
        bool turning_left = false;
        bool in_junction = false;  // a vehicle driving through one, since `entered`
        double entered = 0;
        std::uint64_t order = 0;  // when it joined the roster: who goes first of two that entered at once
        const void* who = nullptr;
        bool player = false;  // the player, or the vehicle the player drives
    };

    explicit TrafficRoster(World& world) : random_(world.config().seed ^ 0x9e3779b97f4a7c15ull) {}

    void add(TrafficJunction& junction);
    void remove(TrafficJunction& junction);
    // The vehicle's place in the order of joining.
    std::uint64_t add(AiVehicle& vehicle) {
        vehicles_.push_back(&vehicle);
        return ++joined_;
    }
    void remove(AiVehicle& vehicle);
    const std::vector<AiVehicle*>& vehicles() const { return vehicles_; }
    void add(Pedestrian& walker) { walkers_.push_back(&walker); }
    void remove(Pedestrian& walker);

    const StreetNetwork& network() { return network_current_ ? network_ : build_network(); }
    // The traffic's own choices, apart from the world's sequence.
    Random& random() { return random_; }

    // Every mover whose cell lies within `radius` of p.
    template <class Visit>
    void near(Vec3 p, float radius, Visit&& visit);

    void physics_step(float) override { cells_current_ = false; }

private:
    const StreetNetwork& build_network();
    void place_movers();

    void size_cells();
    // The cell column or row of a coordinate, kept inside the grid.
    int cell_of(float v, float origin, int count) const {
        return std::clamp(floor_to_int((v - origin) / cell_size), 0, count - 1);
    }

    static constexpr float cell_size = 16;

    Random random_;
    std::vector<TrafficJunction*> junctions_;
    bool network_current_ = false;
    StreetNetwork network_;
    std::vector<AiVehicle*> vehicles_;
    std::uint64_t joined_ = 0;
    std::vector<Pedestrian*> walkers_;
    std::vector<Mover> movers_;
    // A grid over the streets, and a little beyond; movers outside sit in its
    // edge cells. The movers of a cell are a run of `by_cell_`, from
    // cell_start_ for cell_count_; only the filled cells' counts are ever
    // nonzero, so a step clears just those and allocates nothing.
    float origin_x_ = 0, origin_z_ = 0;
    int columns_ = 1, rows_ = 1;
    std::vector<int> cell_start_, cell_count_;
    std::vector<int> filled_;
    std::vector<int> mover_cells_;  // each mover's cell, in the order of movers_
    std::vector<int> by_cell_;
    bool cells_current_ = false;
};

template <class Visit>
void TrafficRoster::near(Vec3 p, float radius, Visit&& visit) {
    if (!cells_current_) place_movers();
    const int x0 = cell_of(p.x - radius, origin_x_, columns_), x1 = cell_of(p.x + radius, origin_x_, columns_);
    const int z0 = cell_of(p.z - radius, origin_z_, rows_), z1 = cell_of(p.z + radius, origin_z_, rows_);
    for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x) {
            const auto cell = static_cast<std::size_t>(z * columns_ + x);
            const int start = cell_start_[cell], end = start + cell_count_[cell];
            for (int i = start; i < end; ++i)
                visit(movers_[static_cast<std::size_t>(by_cell_[static_cast<std::size_t>(i)])]);
        }
}

}  // namespace engine
