// One TrueType face read from its file's bytes: metrics at a pixel size and
// glyph bitmaps. A pixel size is the height from the lowest descender to the
// highest ascender.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace quarnel::render {

// A glyph's coverage, rows from the top, placed by its offset from the pen on
// the baseline (x right, y down, as the rasteriser gives it).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

class Font {
public:
    // Throws std::runtime_error when the bytes are no TrueType font.
    explicit Font(std::vector<std::uint8_t> file);
    ~Font();
    Font(Font&&) noexcept;
    Font& operator=(Font&&) noexcept;

    bool has_glyph(char32_t code) const;
    float advance(char32_t code, float pixel_size) const;
    float kerning(char32_t left, char32_t right, float pixel_size) const;
    float ascent(float pixel_size) const;   // above the baseline
    float descent(float pixel_size) const;  // below it, positive
    float line_height(float pixel_size) const;
    GlyphBitmap bitmap(char32_t code, float pixel_size) const;

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace quarnel::render
