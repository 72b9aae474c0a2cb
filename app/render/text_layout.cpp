#include "app/render/text_layout.h"

#include <algorithm>
#include <cmath>

#include "app/render/bitmap_font.h"

namespace quarnel::render {

namespace {

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.emplace_back(text.substr(start, end - start));
    lines.emplace_back(text.substr(start));
    return lines;
}

// 0 left or top, 1 centre, 2 right or bottom.
int column_of(engine::TextAnchor a) { return static_cast<int>(a) % 3; }
int row_of(engine::TextAnchor a) { return static_cast<int>(a) / 3; }

}  // namespace

float font_pixel(float font_size) { return std::max(1.0f, std::round(font_size / cell_height)); }

std::vector<PlacedLine> place_text(std::string_view text, engine::Rect rect, float font_size,
                                   engine::TextAnchor anchor) {
    const float pixel = font_pixel(font_size);
    const float line_height = pixel * cell_height;
    std::vector<std::string> lines = split_lines(text);
    const float block_height = line_height * static_cast<float>(lines.size()) - pixel;  // no space under the last
    const float spare_height = rect.height - block_height;
    const float top = rect.y + rect.height - spare_height * static_cast<float>(row_of(anchor)) / 2;

    std::vector<PlacedLine> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float spare_width = rect.width - static_cast<float>(text_width(lines[i])) * pixel;
        const float left = rect.x + spare_width * static_cast<float>(column_of(anchor)) / 2;
        placed.push_back({std::move(lines[i]), {std::round(left), std::round(top - line_height * static_cast<float>(i))}});
    }
    return placed;
}

}  // namespace quarnel::render
