// The window's built-in font: 5 x 7 pixel glyphs for printable ASCII, drawn
// here by hand, in cells of 6 x 8 that leave a column and a row of space.
// Characters outside the set show as a hollow box.
#pragma once

#include <string_view>

namespace quarnel::render {

inline constexpr int glyph_width = 5;
inline constexpr int glyph_height = 7;
inline constexpr int cell_width = 6;
inline constexpr int cell_height = 8;

// Whether the pixel at (x, y) of the glyph, y counted down from the top, is set.
bool glyph_pixel(char c, int x, int y);

// The width of a line of text in font pixels (cells, less the trailing space).
int text_width(std::string_view line);

}  // namespace quarnel::render
