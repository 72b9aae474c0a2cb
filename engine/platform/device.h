// Device: facts about the machine the game runs on.
#pragma once

#include <optional>

#include "engine/core/world.h"

namespace engine {

class Device : public Service {
public:
    explicit Device(World&) {}

    // System memory in megabytes, read from /proc/meminfo once; 0 when unknown.
    int memory_mb() const;
    // Stands in for the machine's memory (tests, a command-line setting).
    void set_memory_mb(int megabytes) { memory_override_ = megabytes; }

private:
    std::optional<int> memory_override_;
    mutable std::optional<int> memory_read_;
};

}  // namespace engine
