// Where the lines of a text go inside a rectangle: split at '\n', wrapped at
// spaces to the rectangle's width, aligned as the anchor says, and made
// smaller, down to half the asked size, until the block fits the rectangle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/render/font.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_anchor.h"

namespace quarnel::render {

struct PlacedLine {
    std::u32string text;
    float left = 0, baseline = 0;  // screen pixels from the lower-left corner, y up
    float width = 0;
};

struct TextBlock {
    std::vector<PlacedLine> lines;
    int pixel_size = 0;   // what the lines are drawn at
    engine::Rect bounds;  // what the lines cover, ascent to descent
    bool fits = true;     // false: it still overflows at the smallest size
};

std::u32string decode_utf8(std::string_view text);

// The width of one line at a size, kerning included.
float line_width(const Font& font, std::u32string_view line, float pixel_size);

TextBlock layout_text(const Font& font, std::string_view text, engine::Rect rect, float pixel_size,
                      engine::TextAnchor anchor);

}  // namespace quarnel::render
