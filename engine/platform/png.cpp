#include "engine/platform/png.h"

// The deflate of Debian's header-only stb, which the browser build reaches
// as well as the desktop's (emscripten has no zlib of its own to link).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/core/crc32.h"
#include "engine/core/error.h"

namespace engine {

namespace {

void put_u32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void put_chunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    put_u32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    put_u32(out, crc32({reinterpret_cast<const char*>(out.data() + start), out.size() - start}));
}

}  // namespace

std::vector<std::uint8_t> encode_png(const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0) throw Error("a PNG needs a width and a height");
    std::size_t row = static_cast<std::size_t>(picture.width) * 3;
    // Each row starts with its filter type; 0 leaves the row as it is.
    std::vector<std::uint8_t> raw;
    raw.reserve((row + 1) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        raw.push_back(0);
        auto begin = picture.rgb.begin() + static_cast<std::ptrdiff_t>(row * y);
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    int packed_size = 0;
    const std::unique_ptr<unsigned char, decltype(&std::free)> packed_bytes(
        stbi_zlib_compress(raw.data(), static_cast<int>(raw.size()), &packed_size, 8), &std::free);
    if (!packed_bytes) throw Error("PNG compression failed");
    const std::vector<std::uint8_t> packed(packed_bytes.get(), packed_bytes.get() + packed_size);

    std::vector<std::uint8_t> header;
    put_u32(header, static_cast<std::uint32_t>(picture.width));
    put_u32(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter set, no interlace

    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    put_chunk(out, "IHDR", header);
    put_chunk(out, "IDAT", packed);
    put_chunk(out, "IEND", {});
    return out;
}

}  // namespace engine
