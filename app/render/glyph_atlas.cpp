/*
 * Rasterises glyphs on first request, packs them left to right in rows of one square coverage
 * picture and remembers where each went. glyph() looks in the map first, then has place() copy the
 * pixels and turns the position into texture coordinates. When one finds no room, full_ is set and
 * the next start_frame() empties picture and map together, so references from glyph() last only
 * until then.
 */
#include "app/render/glyph_atlas.h"

#include <algorithm>

namespace quarnel::render {

namespace {

constexpr int solid_size = 4;
constexpr int padding = 1;  // blank texels round each glyph, so filtering never bleeds in a neighbour

// Packs the three into separate bit fields: icons at size 16 with code 0x41 give
// 0x0001001000000041. The size must stay within 0 to 65535, or it runs into the face's bits.
std::uint64_t key_of(Face face, char32_t code, int pixel_size) {
    return static_cast<std::uint64_t>(face) << 48 | static_cast<std::uint64_t>(pixel_size) << 32 | code;
}

char32_t drawable(const Font& font, char32_t code) {
    // A space passes unasked, so that a font without one does not show a replacement mark between
    // words.
    if (code == U' ' || font.has_glyph(code)) return code;
    return font.has_glyph(U'\uFFFD') ? U'\uFFFD' : U'?';
}

}  // namespace

GlyphAtlas::GlyphAtlas(Font text, Font icons)
    : text_(std::move(text)), icons_(std::move(icons)), pixels_(static_cast<std::size_t>(side * side)) {
    start_frame();
}

void GlyphAtlas::start_frame() {
    // An atlas with room left is kept as it is; the constructor's call gets through because the
    // map is still empty.
    if (!glyphs_.empty() && !full_) return;
    std::fill(pixels_.begin(), pixels_.end(), 0);
    for (int y = 0; y < solid_size; ++y)
        for (int x = 0; x < solid_size; ++x) pixels_[static_cast<std::size_t>(y * side + x)] = 255;
    glyphs_.clear();
    // The first row begins right of the solid square, at x = 5, and counts as at least 4 high, so
    // the second row clears the square too.
    row_x_ = solid_size + padding;
    row_y_ = 0;
    row_height_ = solid_size;
    full_ = false;
    changed_ = true;
}

engine::Vec2 GlyphAtlas::solid_texel() const {
    // 2/1024 is the corner where the four middle texels of the solid square meet, so linear
    // filtering mixes only full values.
    const float middle = solid_size / 2.0f / side;
    return {middle, middle};
}

bool GlyphAtlas::take_changed() { return std::exchange(changed_, false); }

bool GlyphAtlas::place(const GlyphBitmap& bitmap, int& x, int& y) {
    // With 1000 texels of the row used, a glyph 30 wide needs 1031 of 1024 and opens a new row
    // below the tallest glyph of this one.
    if (row_x_ + bitmap.width + padding > side) {
        row_y_ += row_height_ + padding;
        row_x_ = 0;
        row_height_ = 0;
    }
    if (bitmap.width > side || row_y_ + bitmap.height > side) return false;
    x = row_x_;
    y = row_y_;
    row_x_ += bitmap.width + padding;
    row_height_ = std::max(row_height_, bitmap.height);
    // The bitmap's rows lie bitmap.width apart, the picture's lie side apart, so each is copied on
    // its own.
    for (int r = 0; r < bitmap.height; ++r)
        std::copy_n(bitmap.coverage.begin() + r * bitmap.width, bitmap.width, pixels_.begin() + (y + r) * side + x);
    changed_ = true;
    return true;
}

const AtlasGlyph& GlyphAtlas::glyph(Face face, char32_t code, int pixel_size) {
    const std::uint64_t key = key_of(face, code, pixel_size);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    const Font& f = font(face);
    const char32_t shown = drawable(f, code);
    const float size = static_cast<float>(pixel_size);
    AtlasGlyph g;
    g.advance = f.advance(shown, size);
    const GlyphBitmap bitmap = f.bitmap(shown, size);
    int x = 0, y = 0;
    // A glyph without pixels, such as a space, takes no room but is still stored with its advance.
    if (!bitmap.coverage.empty()) {
        if (place(bitmap, x, y)) {
            // The bitmap's top counts downwards from the baseline, the box upwards: top -12 and
            // height 15 put the lower edge at -3, below the baseline.
            g.box = {static_cast<float>(bitmap.left), static_cast<float>(-bitmap.top - bitmap.height),
                     static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
            g.u0 = static_cast<float>(x) / side;
            g.v0 = static_cast<float>(y) / side;
            g.u1 = static_cast<float>(x + bitmap.width) / side;
            g.v1 = static_cast<float>(y + bitmap.height) / side;
        } else {
            full_ = true;  // blank until the next frame starts the atlas again
            static const AtlasGlyph blank{};
            return blank;
        }
    }
    // An unordered_map keeps its elements in place as it grows, so references handed out earlier
    // in the frame stay valid.
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace quarnel::render
