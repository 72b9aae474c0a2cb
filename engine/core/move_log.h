// The objects that listen to their moves (Transform::listen_to_moves) and
// moved since the last take: transforms note themselves, caches of world
// poses take the list (see World::take_moved_objects).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class MoveLog {
public:
    // A transform is marked moved in one epoch; a new epoch unmarks all at once.
    std::uint64_t epoch() const { return epoch_; }
    void note(const AnchorPtr& moved) {
        if (tracking_) moved_.push_back(moved);
    }
    // The first take starts the tracking.
    void take(std::vector<AnchorPtr>& into) {
        tracking_ = true;
        ++epoch_;
        into.clear();
        into.swap(moved_);
    }

private:
    std::vector<AnchorPtr> moved_;
    bool tracking_ = false;
    std::uint64_t epoch_ = 1;
};

}  // namespace engine
