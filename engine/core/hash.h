// A 64-bit FNV-1a hash of bytes fed in pieces: cheap, stable across runs and
// machines, for naming and pinning things, never for security.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

class Fnv1a {
public:
    void mix(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ bytes[i]) * 1099511628211ull;
    }
    void mix(std::string_view text) { mix(text.data(), text.size()); }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace engine
