// Where the lines of a text go inside a rectangle, for the built-in font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_anchor.h"

namespace quarnel::render {

struct PlacedLine {
    std::string text;
    engine::Vec2 top_left;  // screen pixels from the lower-left corner, y up
};

// Screen pixels per font pixel for a font size in pixels (a cell's height),
// whole so that the glyphs stay sharp.
float font_pixel(float font_size);

// Lines split at '\n', each `font_pixel * cell_height` tall, aligned in `rect`
// (screen pixels, lower-left origin) as the anchor says.
std::vector<PlacedLine> place_text(std::string_view text, engine::Rect rect, float font_size,
                                   engine::TextAnchor anchor);

}  // namespace quarnel::render
