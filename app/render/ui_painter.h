// Paints the flat 2D layer over the world: filled rectangles and lines of
// text in the built-in font, gathered into one batch and drawn in order.
// Coordinates are screen pixels from the lower-left corner.
#pragma once

#include <string_view>
#include <vector>

#include "app/render/gl_program.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace quarnel::render {

class UiPainter {
public:
    UiPainter();
    ~UiPainter();
    UiPainter(const UiPainter&) = delete;
    UiPainter& operator=(const UiPainter&) = delete;

    void begin(int width, int height);
    void fill(engine::Rect rect, engine::Color colour);
    // One line, its cells' top-left corner at `top_left`, `pixel` screen
    // pixels to a font pixel.
    void text(std::string_view line, engine::Vec2 top_left, float pixel, engine::Color colour);
    void end();

private:
    struct Vertex {
        float x, y, u, v;
        engine::Color colour;
    };
    void quad(engine::Rect rect, float u0, float v0, float u1, float v1, engine::Color colour);

    GlProgram program_;
    GLuint atlas_ = 0, array_ = 0, buffer_ = 0;
    int width_ = 1, height_ = 1;
    std::vector<Vertex> batch_;
};

}  // namespace quarnel::render
