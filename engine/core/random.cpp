/*
 * Advances a 64-bit linear congruential state and scrambles each old state into 32 bits, from
 * which the float and integer draws are made.
 */
#include "engine/core/random.h"

namespace engine {

void Random::reseed(std::uint64_t seed) {
    state_ = seed;
    // Drops the first output, which would be 0 for every seed below 2^27.
    next();
}

// PCG-XSH-RR: small, fast, and fully specified here so runs replay anywhere.
std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a shift by 32, undefined when rot is 0, into a shift by 0.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

float Random::value() {
    constexpr std::uint32_t top = (1u << 24) - 1;
    return static_cast<float>(next() & top) / static_cast<float>(top);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

int Random::range(int min, int max_exclusive) {
    if (max_exclusive <= min) return min;
    auto span = static_cast<std::uint32_t>(max_exclusive - min);
    return min + static_cast<int>(next() % span);
}

}  // namespace engine
