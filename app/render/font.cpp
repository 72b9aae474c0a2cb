/*
 * Wraps stb_truetype, compiled into this file with static linkage, behind a type the header leaves
 * undefined. The constructor parses the bytes and stores the vertical metrics in font units; the
 * methods then work out a scale for the pixel size asked for and multiply by it. Nothing is
 * cached, so a bitmap is rasterised anew on every call.
 */
#include "app/render/font.h"

#include <stdexcept>

#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wsign-compare"
#else
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#else
#pragma GCC diagnostic pop
#endif

namespace quarnel::render {

// The parsed info points into the file's bytes, so both live together here, and the vector must
// not change once the font is open. Moving a Font hands over the pointer to this struct, which
// leaves those addresses valid.
struct Font::Face {
    std::vector<std::uint8_t> file;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, line_gap = 0;  // font units

    float scale(float pixel_size) const { return stbtt_ScaleForPixelHeight(&info, pixel_size); }
};

Font::Font(std::vector<std::uint8_t> file) : face_(std::make_unique<Face>()) {
    face_->file = std::move(file);
    const unsigned char* data = face_->file.data();
    // The rasteriser trusts the file's tables; a file too short for its own
    // header is turned away before it reads one.
    constexpr std::size_t header_size = 12;
    const int offset = face_->file.size() < header_size ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&face_->info, data, offset)) throw std::runtime_error("not a TrueType font");
    stbtt_GetFontVMetrics(&face_->info, &face_->ascent, &face_->descent, &face_->line_gap);
}

// Defined here because destroying the unique_ptr needs the complete Face.
Font::~Font() = default;
Font::Font(Font&&) noexcept = default;
Font& Font::operator=(Font&&) noexcept = default;

bool Font::has_glyph(char32_t code) const { return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(code)) != 0; }

float Font::advance(char32_t code, float pixel_size) const {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&face_->info, static_cast<int>(code), &advance, &bearing);
    return static_cast<float>(advance) * face_->scale(pixel_size);
}

float Font::kerning(char32_t left, char32_t right, float pixel_size) const {
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&face_->info, static_cast<int>(left), static_cast<int>(right))) *
           face_->scale(pixel_size);
}

float Font::ascent(float pixel_size) const { return static_cast<float>(face_->ascent) * face_->scale(pixel_size); }
// The file's descent is negative below the baseline, hence the sign. In line_height subtracting it
// adds: 900 - (-200) + 50 makes 1150 units.
float Font::descent(float pixel_size) const { return static_cast<float>(-face_->descent) * face_->scale(pixel_size); }

float Font::line_height(float pixel_size) const {
    return static_cast<float>(face_->ascent - face_->descent + face_->line_gap) * face_->scale(pixel_size);
}

GlyphBitmap Font::bitmap(char32_t code, float pixel_size) const {
    GlyphBitmap g;
    const float scale = face_->scale(pixel_size);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y down, so a glyph standing on the baseline has a
    // negative y0.
    stbtt_GetCodepointBitmapBox(&face_->info, static_cast<int>(code), scale, scale, &x0, &y0, &x1, &y1);
    g.width = x1 - x0;
    g.height = y1 - y0;
    g.left = x0;
    g.top = y0;
    // A space has an empty box; it comes back without coverage but keeps its offsets.
    if (g.width <= 0 || g.height <= 0) return GlyphBitmap{0, 0, x0, y0, {}};
    g.coverage.resize(static_cast<std::size_t>(g.width * g.height));
    // The stride equals the width, so the rows lie without gaps.
    stbtt_MakeCodepointBitmap(&face_->info, g.coverage.data(), g.width, g.height, g.width, scale, scale,
                              static_cast<int>(code));
    return g;
}

}  // namespace quarnel::render
