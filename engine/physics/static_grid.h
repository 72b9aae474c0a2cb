// A uniform grid over the bounds of static colliders, by slot number. A slot
// sits in every cell its bounds touch; slots too large for that (or placed
// far out) sit in one list that every query visits.
//
// Cells are found by key in a hash map, and, while the cells in use span a
// box of at most max_flat_cells, by their place in a flat array over that box
// as well: a ray walks from cell to cell reading the array, an empty cell
// costing a few instructions.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/geometry.h"

namespace engine {

class StaticGrid {
public:
    explicit StaticGrid(float cell_size = 8) : cell_size_(cell_size) {}

    void insert(std::uint32_t slot, const Bounds& bounds);
    void erase(std::uint32_t slot);
    // Moves a slot only when its bounds reach other cells.
    void update(std::uint32_t slot, const Bounds& bounds);
    std::size_t size() const { return count_; }

    // Every slot whose cells touch `bounds`, each once; visit(slot).
    template <class Visit>
    void query(const Bounds& bounds, Visit&& visit);
    // The slots of the cells along the ray whose bounds it enters within
    // max_distance, near to far, each once: visit(slot); `more(distance)` is
    // asked before each cell with the distance where the ray enters it, and
    // ends the walk on false.
    template <class Visit, class More>
    void walk_ray(const Ray& ray, float max_distance, Visit&& visit, More&& more);

private:
    struct CellRange {
        int lo[3] = {0, 0, 0};
        int hi[3] = {-1, -1, -1};
        friend bool operator==(const CellRange&, const CellRange&) = default;
    };
    struct Slot {
        Bounds bounds;  // beside the visit mark, so a ray passes a slot reading one record
        CellRange range;
        bool present = false;
        bool oversize = false;
        std::uint32_t mark = 0;
    };

    // The cells the flat array covers, from lo on each axis.
    struct FlatBox {
        int lo[3] = {0, 0, 0};
        int size[3] = {0, 0, 0};
        std::size_t volume() const {
            return static_cast<std::size_t>(size[0]) * static_cast<std::size_t>(size[1]) *
                   static_cast<std::size_t>(size[2]);
        }
    };

    static constexpr int max_cells_per_slot = 512;
    static constexpr int coordinate_limit = 1 << 20;
    static constexpr std::size_t max_flat_cells = std::size_t{1} << 21;  // 8 MiB of indices

    static std::uint64_t key(int x, int y, int z);
    static void cell_of(std::uint64_t key, int out[3]);
    bool range_of(const Bounds& bounds, CellRange& out) const;  // false: too large or too far
    Slot& slot(std::uint32_t index);
    bool first_visit(std::uint32_t index);
    void visit_cell(int x, int y, int z, auto& visit);
    void visit_cell_along(int x, int y, int z, const Ray& ray, float max_distance, auto& visit);
    // The slots of a cell, or null for an empty one.
    const std::vector<std::uint32_t>* cell(int x, int y, int z) const;
    std::vector<std::uint32_t>& cell_to_fill(int x, int y, int z);
    void empty_cell(int x, int y, int z);
    bool flat_place(const int at[3], std::size_t& place) const;
    void cover(const int at[3]);  // widens the flat box to the cell, or gives the flat array up

    float cell_size_;
    std::vector<std::vector<std::uint32_t>> cells_;  // the slots of each cell in use
    std::vector<std::uint32_t> free_cells_;
    std::unordered_map<std::uint64_t, std::uint32_t> cell_index_;  // key to place in cells_
    std::vector<std::uint32_t> flat_;  // place in cells_ + 1 for each cell of the box; 0: empty
    FlatBox flat_box_;
    bool flat_in_use_ = true;  // false once the cells in use spread too far for the array
    std::vector<std::uint32_t> oversize_;
    std::vector<Slot> slots_;
    Bounds extent_;  // grows only; bounds every slot in cells
    std::uint32_t stamp_ = 0;
    std::size_t count_ = 0;
};

// ---- templates ----

inline bool StaticGrid::first_visit(std::uint32_t index) {
    Slot& s = slots_[index];
    if (s.mark == stamp_) return false;
    s.mark = stamp_;
    return true;
}

inline bool StaticGrid::flat_place(const int at[3], std::size_t& place) const {
    std::size_t p = 0;
    for (int i = 2; i >= 0; --i) {
        const int offset = at[i] - flat_box_.lo[i];
        if (offset < 0 || offset >= flat_box_.size[i]) return false;
        p = p * static_cast<std::size_t>(flat_box_.size[i]) + static_cast<std::size_t>(offset);
    }
    place = p;
    return true;
}

inline const std::vector<std::uint32_t>* StaticGrid::cell(int x, int y, int z) const {
    if (flat_in_use_) {
        const int at[3] = {x, y, z};
        std::size_t place = 0;
        if (!flat_place(at, place) || flat_[place] == 0) return nullptr;  // the box holds every cell in use
        return &cells_[flat_[place] - 1];
    }
    auto it = cell_index_.find(key(x, y, z));
    return it == cell_index_.end() ? nullptr : &cells_[it->second];
}

void StaticGrid::visit_cell(int x, int y, int z, auto& visit) {
    const std::vector<std::uint32_t>* slots = cell(x, y, z);
    if (!slots) return;
    for (std::uint32_t index : *slots)
        if (first_visit(index)) visit(index);
}

void StaticGrid::visit_cell_along(int x, int y, int z, const Ray& ray, float max_distance, auto& visit) {
    const std::vector<std::uint32_t>* slots = cell(x, y, z);
    if (!slots) return;
    for (std::uint32_t index : *slots)
        if (first_visit(index) && ray_enters_bounds(ray, slots_[index].bounds, max_distance) >= 0) visit(index);
}

template <class Visit>
void StaticGrid::query(const Bounds& bounds, Visit&& visit) {
    ++stamp_;
    for (std::uint32_t index : oversize_)
        if (first_visit(index)) visit(index);
    CellRange r;
    if (!range_of(bounds, r)) {
        // A query wider than the cells: every slot.
        for (std::uint32_t index = 0; index < slots_.size(); ++index)
            if (slots_[index].present && first_visit(index)) visit(index);
        return;
    }
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) visit_cell(x, y, z, visit);
}

template <class Visit, class More>
void StaticGrid::walk_ray(const Ray& ray, float max_distance, Visit&& visit, More&& more) {
    ++stamp_;
    for (std::uint32_t index : oversize_)
        if (first_visit(index) && ray_enters_bounds(ray, slots_[index].bounds, max_distance) >= 0) visit(index);
    float start = 0, end = 0;
    if (!ray_span(ray, extent_, max_distance, start, end)) return;
    Vec3 p = ray.at(start);
    const float o[3] = {p.x, p.y, p.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    int cell[3], step[3];
    float next[3], delta[3];
    for (int i = 0; i < 3; ++i) {
        float c = std::floor(o[i] / cell_size_);
        cell[i] = static_cast<int>(std::max(float(-coordinate_limit), std::min(float(coordinate_limit - 1), c)));
        if (d[i] > 0) {
            step[i] = 1;
            next[i] = start + ((cell[i] + 1) * cell_size_ - o[i]) / d[i];
            delta[i] = cell_size_ / d[i];
        } else if (d[i] < 0) {
            step[i] = -1;
            next[i] = start + (cell[i] * cell_size_ - o[i]) / d[i];
            delta[i] = -cell_size_ / d[i];
        } else {
            step[i] = 0;
            next[i] = INFINITY;
            delta[i] = INFINITY;
        }
    }
    float at = start;
    const float cells_along = std::min((end - start) / cell_size_, 1e6f);
    const int limit = static_cast<int>(cells_along) * 3 + 6;
    for (int n = 0; n < limit && at <= end; ++n) {
        if (!more(at)) return;
        visit_cell_along(cell[0], cell[1], cell[2], ray, max_distance, visit);
        int axis = next[0] <= next[1] && next[0] <= next[2] ? 0 : (next[1] <= next[2] ? 1 : 2);
        at = next[axis];
        cell[axis] += step[axis];
        next[axis] += delta[axis];
    }
}

}  // namespace engine
