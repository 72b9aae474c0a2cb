/*
 * Keeps slots_, the cell lists and the two ways of finding a list in step with each other. insert
 * turns bounds into a cell range and adds the slot to each cell's list, or to oversize_ when
 * range_of gives no usable range. erase walks the range stored at insertion, so that range must
 * not change while the slot is present. update avoids both when the new bounds cover the same
 * cells.
 */
#include "engine/physics/static_grid.h"

namespace engine {

// Each axis is biased into 21 bits: -1048576 becomes 0, -1 becomes 1048575 and 1048575 becomes
// 2097151. Coordinates beyond these would wrap onto another cell's key; range_of rejects such
// bounds first.
std::uint64_t StaticGrid::key(int x, int y, int z) {
    auto part = [](int v) { return static_cast<std::uint64_t>(v + coordinate_limit) & 0x1FFFFF; };
    return part(x) | part(y) << 21 | part(z) << 42;
}

void StaticGrid::cell_of(std::uint64_t key, int out[3]) {
    for (int i = 0; i < 3; ++i) out[i] = static_cast<int>((key >> (21 * i)) & 0x1FFFFF) - coordinate_limit;
}

// The returned reference holds only until cells_ next grows, so fill it before asking for another
// cell.
std::vector<std::uint32_t>& StaticGrid::cell_to_fill(int x, int y, int z) {
    auto [it, added] = cell_index_.try_emplace(key(x, y, z), 0);
    if (!added) return cells_[it->second];
    if (free_cells_.empty()) {
        it->second = static_cast<std::uint32_t>(cells_.size());
        cells_.emplace_back();
    } else {
        it->second = free_cells_.back();
        free_cells_.pop_back();
    }
    const int at[3] = {x, y, z};
    // The new key must already have its final index here, since cover may rebuild the array from
    // cell_index_.
    cover(at);
    std::size_t place = 0;
    if (flat_in_use_ && flat_place(at, place)) flat_[place] = it->second + 1;
    return cells_[it->second];
}

// The list stays in cells_ for reuse, so the caller must have emptied it first; the indices of
// other cells remain valid.
void StaticGrid::empty_cell(int x, int y, int z) {
    auto it = cell_index_.find(key(x, y, z));
    if (it == cell_index_.end()) return;
    const int at[3] = {x, y, z};
    std::size_t place = 0;
    if (flat_in_use_ && flat_place(at, place)) flat_[place] = 0;
    free_cells_.push_back(it->second);
    cell_index_.erase(it);
}

// Grows the box by half again on the side it must reach, so that a grid
// filled cell by cell rebuilds the array a logarithmic number of times.
void StaticGrid::cover(const int at[3]) {
    std::size_t place = 0;
    if (!flat_in_use_ || flat_place(at, place)) return;
    FlatBox grown = flat_box_;
    for (int i = 0; i < 3; ++i) {
        if (flat_box_.size[i] == 0) {
            grown.lo[i] = at[i];
            grown.size[i] = 1;
            continue;
        }
        // For a box of cells 0 to 3 reaching cell 4, hi becomes 5, then 5 + 5 / 2 = 7, so the new
        // size is 7.
        int lo = std::min(flat_box_.lo[i], at[i]);
        int hi = std::max(flat_box_.lo[i] + flat_box_.size[i], at[i] + 1);
        if (lo < flat_box_.lo[i]) lo -= (hi - lo) / 2;
        if (hi > flat_box_.lo[i] + flat_box_.size[i]) hi += (hi - lo) / 2;
        grown.lo[i] = lo;
        grown.size[i] = hi - lo;
    }
    if (grown.volume() > max_flat_cells) {
        // Nothing turns the array on again; from here lookups go through cell_index_ alone.
        flat_in_use_ = false;
        flat_.clear();
        return;
    }
    flat_box_ = grown;
    // A cell's place depends on the box's corner and sizes, so old entries are useless and all are
    // refilled from the map.
    flat_.assign(grown.volume(), 0);
    for (const auto& [k, index] : cell_index_) {
        int c[3];
        cell_of(k, c);
        if (flat_place(c, place)) flat_[place] = index + 1;
    }
}

// Both ends are inclusive: with cell size 8, an axis from 1 to 8 covers cells 0 and 1. On false,
// out may be partly written.
bool StaticGrid::range_of(const Bounds& bounds, CellRange& out) const {
    const float lo[3] = {bounds.min.x, bounds.min.y, bounds.min.z};
    const float hi[3] = {bounds.max.x, bounds.max.y, bounds.max.z};
    long long cells = 1;
    for (int i = 0; i < 3; ++i) {
        // the limits are whole cells, so the unrounded coordinates can be checked against them
        const float a = lo[i] / cell_size_, b = hi[i] / cell_size_;
        if (!(a >= -coordinate_limit && b < coordinate_limit)) return false;  // NaN fails too
        out.lo[i] = floor_to_int(a);
        out.hi[i] = floor_to_int(b);
        if (out.lo[i] > out.hi[i]) return false;
        cells *= out.hi[i] - out.lo[i] + 1;
        if (cells > max_cells_per_slot) return false;
    }
    return true;
}

StaticGrid::Slot& StaticGrid::slot(std::uint32_t index) {
    if (index >= slots_.size()) slots_.resize(index + 1);
    return slots_[index];
}

void StaticGrid::insert(std::uint32_t index, const Bounds& bounds) {
    Slot& s = slot(index);
    // This must come before s.range is overwritten, or the old cells would keep the index.
    if (s.present) erase(index);
    s.present = true;
    s.bounds = bounds;
    ++count_;
    s.oversize = !range_of(bounds, s.range);
    if (s.oversize) {
        oversize_.push_back(index);
        return;
    }
    extent_.add(bounds);
    const CellRange& r = s.range;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) cell_to_fill(x, y, z).push_back(index);
}

static void drop(std::vector<std::uint32_t>& list, std::uint32_t index) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == index) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void StaticGrid::erase(std::uint32_t index) {
    if (index >= slots_.size() || !slots_[index].present) return;
    Slot& s = slots_[index];
    s.present = false;
    --count_;
    if (s.oversize) {
        drop(oversize_, index);
        return;
    }
    const CellRange& r = s.range;
    for (int x = r.lo[0]; x <= r.hi[0]; ++x)
        for (int y = r.lo[1]; y <= r.hi[1]; ++y)
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) {
                auto it = cell_index_.find(key(x, y, z));
                if (it == cell_index_.end()) continue;
                std::vector<std::uint32_t>& slots = cells_[it->second];
                drop(slots, index);
                if (slots.empty()) empty_cell(x, y, z);
            }
}

void StaticGrid::update(std::uint32_t index, const Bounds& bounds) {
    if (index < slots_.size() && slots_[index].present && !slots_[index].oversize) {
        CellRange r;
        if (range_of(bounds, r) && r == slots_[index].range) {
            slots_[index].bounds = bounds;
            // Bounds can move within their cells yet leave extent_, and walk_ray clips rays to it.
            extent_.add(bounds);
            return;
        }
    }
    insert(index, bounds);
}

}  // namespace engine
