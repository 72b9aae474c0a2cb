// Paints the flat 2D layer over the world: panels with rounded corners, lines
// of text and icons from the fonts' glyph atlas, gathered into one batch and
// drawn in order. Coordinates are screen pixels from the lower-left corner.
#pragma once

#include <vector>

#include "app/render/gl_program.h"
#include "app/render/glyph_atlas.h"
#include "app/render/text_layout.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace quarnel::render {

class UiPainter {
public:
    explicit UiPainter(GlyphAtlas atlas);
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    const Font& font(Face face) const { return atlas_.font(face); }

    void begin(int width, int height);
    // `radius` 0 gives sharp corners; it is kept to half the shorter side.
    void panel(engine::Rect rect, engine::Color colour, float radius);
    void text(const TextBlock& block, engine::Color colour);
    // The icon font's character, as large as fits in `box`, centred; gives
    // the rectangle its glyph covers.
    engine::Rect icon(char32_t code, engine::Rect box, engine::Color colour);
    void end();
    // Of the batch `end` drew; the batch is one draw call.
    std::size_t triangles() const { return batch_.size() / 3; }

private:
    struct Vertex {
        float x, y, u, v;
        engine::Color colour;
        float local_x, local_y;                 // from the shape's centre, pixels
        float half_width, half_height, radius;  // radius < 0: a glyph
    };
    void glyphs(Face face, std::u32string_view line, engine::Vec2 pen, int pixel_size, engine::Color colour);
    void quad(engine::Rect rect, float u0, float v0, float u1, float v1, engine::Color colour, float radius);

    GlyphAtlas atlas_;
    GlProgram program_;
    GLuint texture_ = 0, array_ = 0, buffer_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<Vertex> batch_;
};

}  // namespace quarnel::render
