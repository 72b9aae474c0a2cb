// The glyphs the UI has drawn so far, rasterised once per face, character and
// whole pixel size and packed in rows into one coverage picture that the
// painter keeps on the GPU. Its top-left texels are solid, for filled shapes.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/render/font.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace quarnel::render {

enum class Face { text, icons };

struct AtlasGlyph {
    float advance = 0;
    engine::Rect box;                      // from the pen on the baseline, y up; empty for a blank
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 at the box's top
};

class GlyphAtlas {
public:
    static constexpr int side = 1024;

    GlyphAtlas(Font text, Font icons);

    const Font& font(Face face) const { return face == Face::text ? text_ : icons_; }
    // A character the face lacks draws as its replacement character.
    const AtlasGlyph& glyph(Face face, char32_t code, int pixel_size);
    engine::Vec2 solid_texel() const;

    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Whether the picture changed since the last call.
    bool take_changed();
    // Starts again empty when it filled up; between frames, so that no glyph
    // a frame has placed moves.
    void start_frame();

private:
    bool place(const GlyphBitmap& bitmap, int& x, int& y);

    Font text_, icons_;
    std::vector<std::uint8_t> pixels_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    int row_x_ = 0, row_y_ = 0, row_height_ = 0;
    bool full_ = false;
    bool changed_ = true;
};

}  // namespace quarnel::render
