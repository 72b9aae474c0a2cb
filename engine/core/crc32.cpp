/*
 * Computes the checksum a byte at a time from a table built at compile time.
 */
#include "engine/core/crc32.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint32_t, 256> crc_table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // For n = 128, seven shifts leave 1 and the eighth gives 0xedb88320.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t crc) {
    // Undoes the final complement of an earlier call, so sums can be chained.
    crc = ~crc;
    for (const char byte : bytes) crc = crc_table[(crc ^ static_cast<unsigned char>(byte)) & 0xff] ^ (crc >> 8);
    return ~crc;
}

}  // namespace engine
