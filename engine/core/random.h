// A seeded random generator with the same sequence on every machine.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { reseed(seed); }
    void reseed(std::uint64_t seed);

    std::uint32_t next();
    float value();                          // [0, 1], both ends included
    float range(float min, float max);      // [min, max], both ends included
    int range(int min, int max_exclusive);  // [min, max); min when the range is empty

private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
