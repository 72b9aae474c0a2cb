// Writing 8-bit RGB pictures as PNG files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // rows from the top, 3 bytes a pixel

    Picture(int w, int h) : width(w), height(h), rgb(static_cast<std::size_t>(w) * h * 3) {}
};

// The PNG file's bytes.
std::vector<std::uint8_t> encode_png(const Picture& picture);
// Throws engine::Error naming the file when it cannot be written.
void write_png(const std::filesystem::path& file, const Picture& picture);

}  // namespace engine
