// Encoding 8-bit RGB pictures as PNG files.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a pixel

    Picture(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {}
};

// The PNG file's bytes; throws engine::Error for a picture without pixels.
std::vector<std::uint8_t> encode_png(const Picture& picture);

}  // namespace engine
