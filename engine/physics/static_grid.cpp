#include "engine/physics/static_grid.h"

namespace engine {

std::uint64_t StaticGrid::key(int x, int y, int z) {
    auto part = [](int v) { return static_cast<std::uint64_t>(v + coordinate_limit) & 0x1FFFFF; };
    return part(x) | part(y) << 21 | part(z) << 42;
}

bool StaticGrid::range_of(const Bounds& bounds, CellRange& out) const {
    const float lo[3] = {bounds.min.x, bounds.min.y, bounds.min.z};
    const float hi[3] = {bounds.max.x, bounds.max.y, bounds.max.z};
    long long cells = 1;
    for (int i = 0; i < 3; ++i) {
        float a = std::floor(lo[i] / cell_size_), b = std::floor(hi[i] / cell_size_);
        if (!(a >= -coordinate_limit && b < coordinate_limit && a <= b)) return false;  // NaN fails too
        out.lo[i] = static_cast<int>(a);
        out.hi[i] = static_cast<int>(b);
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
    if (s.present) erase(index);
    s.present = true;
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
            for (int z = r.lo[2]; z <= r.hi[2]; ++z) cells_[key(x, y, z)].push_back(index);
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
                auto it = cells_.find(key(x, y, z));
                if (it == cells_.end()) continue;
                drop(it->second, index);
                if (it->second.empty()) cells_.erase(it);
            }
}

void StaticGrid::update(std::uint32_t index, const Bounds& bounds) {
    if (index < slots_.size() && slots_[index].present && !slots_[index].oversize) {
        CellRange r;
        if (range_of(bounds, r) && r == slots_[index].range) {
            extent_.add(bounds);
            return;
        }
    }
    insert(index, bounds);
}

}  // namespace engine
