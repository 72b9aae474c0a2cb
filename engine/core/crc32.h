// CRC-32 as zlib and PNG reckon it (reflected, polynomial 0xedb88320), so
// files checked by one are checked by the other.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// Continues `crc` over `bytes`; 0 starts a new sum.
std::uint32_t crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace engine
