// Helpers of the tests that play the real window: reading back the PNGs F9
// writes, and writing screen places into scripts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>
#include <zlib.h>

#include "engine/core/math.h"
#include "engine/ui/rect_layout.h"

namespace window_test {

using engine::Rect;
using engine::Vec2;

struct Rgb {
    int r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
    friend auto operator<=>(Rgb, Rgb) = default;
};

// Reads back the PNGs the engine writes: 8-bit RGB, rows unfiltered.
struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;

    explicit Png(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        auto u32 = [&](std::size_t at) {
            return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 | std::uint32_t{b[at + 2]} << 8 |
                   b[at + 3];
        };
        std::vector<std::uint8_t> packed;
        for (std::size_t at = 8; at + 12 <= b.size();) {
            const std::uint32_t length = u32(at);
            const std::string type(b.begin() + at + 4, b.begin() + at + 8);
            if (type == "IHDR") width = static_cast<int>(u32(at + 8)), height = static_cast<int>(u32(at + 12));
            if (type == "IDAT") packed.insert(packed.end(), b.begin() + at + 8, b.begin() + at + 8 + length);
            at += 12 + length;
        }
        std::vector<std::uint8_t> raw(static_cast<std::size_t>(width * 3 + 1) * height);
        uLongf size = raw.size();
        if (uncompress(raw.data(), &size, packed.data(), packed.size()) != Z_OK || size != raw.size()) {
            width = height = 0;
            return;
        }
        for (int y = 0; y < height; ++y)
            rgb.insert(rgb.end(), raw.begin() + y * (width * 3 + 1) + 1, raw.begin() + (y + 1) * (width * 3 + 1));
    }

    // Screen pixels count from the lower left, the picture's rows from the top.
    Rgb at(Vec2 screen) const {
        const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
        const std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
        return {p[0], p[1], p[2]};
    }
    template <class Pred>
    std::size_t count_in(Rect r, Pred&& keep) const {
        std::size_t n = 0;
        for (float y = r.y; y < r.y + r.height; ++y)
            for (float x = r.x; x < r.x + r.width; ++x) n += keep(at({x, y}));
        return n;
    }
    std::set<Rgb> colours_in(Rect r) const {
        std::set<Rgb> out;
        for (float y = r.y; y < r.y + r.height; ++y)
            for (float x = r.x; x < r.x + r.width; ++x) out.insert(at({x, y}));
        return out;
    }
};

// A screen place as a script's pointer command takes it.
inline std::string point(Vec2 p) {
    return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y));
}

}  // namespace window_test
