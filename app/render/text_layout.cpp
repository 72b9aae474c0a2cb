/*
 * Turns UTF-8 text into placed lines inside a rectangle whose y counts upwards. The text is
 * decoded once, then wrapped and measured at smaller and smaller sizes until it fits or the limit
 * is reached, and only the last set of lines is placed by the anchor. Wrapping and placing both
 * measure with line_width, so a line that passed while wrapping has the same width when placed.
 * Nothing is kept between calls.
 */
#include "app/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace quarnel::render {

namespace {

constexpr float shrink_step = 0.9f;
constexpr float smallest_share = 0.5f;  // of the asked size
constexpr int smallest_size = 6;
constexpr float slack = 0.5f;  // pixels a line may pass its box by, for rounding

// 0 left or top, 1 centre, 2 right or bottom.
int column_of(engine::TextAnchor a) { return static_cast<int>(a) % 3; }
// Both rely on the anchors being numbered row by row from the upper left, three to a row.
int row_of(engine::TextAnchor a) { return static_cast<int>(a) / 3; }

// Empty parts are kept and there is at least one part, even for empty text: "one\n\ntwo" gives
// three. Blank lines survive by this, and block_height can count on a line.
std::vector<std::u32string> split(std::u32string_view text, char32_t at) {
    std::vector<std::u32string> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(at, start)) != std::u32string_view::npos; start = end + 1)
        parts.emplace_back(text.substr(start, end - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

// Words go on a line while it stays within `width`; a word wider than that
// has a line of its own.
std::vector<std::u32string> wrapped(const Font& font, const std::u32string& paragraph, float width, float size) {
    std::vector<std::u32string> lines;
    std::u32string line;
    for (const std::u32string& word : split(paragraph, U' ')) {
        std::u32string longer = line.empty() ? word : line + U' ' + word;
        // The test for an empty line lets a word that is too wide stay where it is instead of
        // pushing an empty line before it.
        if (!line.empty() && line_width(font, longer, size) > width + slack) {
            lines.push_back(std::move(line));
            longer = word;
        }
        line = std::move(longer);
    }
    lines.push_back(std::move(line));
    return lines;
}

std::vector<std::u32string> lines_at(const Font& font, const std::u32string& text, float width, float size) {
    std::vector<std::u32string> lines;
    for (const std::u32string& paragraph : split(text, U'\n'))
        for (std::u32string& line : wrapped(font, paragraph, width, size)) lines.push_back(std::move(line));
    return lines;
}

// Needs at least one line, as the count is unsigned and 0 - 1 would wrap round to a huge height.
float block_height(const Font& font, std::size_t lines, float size) {
    return font.ascent(size) + font.descent(size) + font.line_height(size) * static_cast<float>(lines - 1);
}

}  // namespace

std::u32string decode_utf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give how many bytes follow; -1 marks one that can't begin a
        // character.
        const int extra = lead < 0x80 ? 0 : lead >> 5 == 0x6 ? 1 : lead >> 4 == 0xe ? 2 : lead >> 3 == 0x1e ? 3 : -1;
        char32_t code = extra == 0 ? lead : extra == 1 ? lead & 0x1fu : extra == 2 ? lead & 0x0fu : lead & 0x07u;
        // A negative count has to be ruled out before the cast, and the whole sequence must lie
        // within the text before the loop below reads it.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xc0) == 0x80;
            code = code << 6 | (next & 0x3fu);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only one byte is skipped, so a good character right behind it isn't
        // swallowed.
        i += valid ? static_cast<std::size_t>(extra) + 1 : 1;
    }
    return out;
}

float line_width(const Font& font, std::u32string_view line, float size) {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += font.advance(line[i], size);
        // Kerning belongs to a pair, so the last character has none.
        if (i + 1 < line.size()) width += font.kerning(line[i], line[i + 1], size);
    }
    return width;
}

TextBlock layout_text(const Font& font, std::string_view text, engine::Rect rect, float asked_size,
                      engine::TextAnchor anchor) {
    const std::u32string decoded = decode_utf8(text);
    // Half the asked size, but not under 6: asked 24 gives 12, asked 8 gives 6.
    const float smallest = std::max(static_cast<float>(smallest_size), std::floor(asked_size * smallest_share));
    TextBlock block;
    std::vector<std::u32string> lines;
    float size = std::max(static_cast<float>(smallest_size), std::round(asked_size));
    for (;;) {
        // Wrapped afresh for each size, since smaller letters put more words on a line and can
        // lower the number of lines.
        lines = lines_at(font, decoded, rect.width, size);
        float widest = 0;
        for (const std::u32string& line : lines) widest = std::max(widest, line_width(font, line, size));
        block.fits = widest <= rect.width + slack && block_height(font, lines.size(), size) <= rect.height + slack;
        const float next = std::round(size * shrink_step);
        // The steps may pass over the limit: from 100 they go 90, 81, 73, 66, 59, 53, and 48 is
        // below 50, so 53 is the last tried. The lines of that size are placed even if they don't
        // fit.
        if (block.fits || next < smallest || next == size) break;
        size = next;
    }
    block.pixel_size = static_cast<int>(size);

    const float height = block_height(font, lines.size(), size);
    // With row 0 the block hangs from the top edge; with row 1 half the spare height is above it.
    // A block too tall has negative spare height, so in the middle it sticks out evenly at both
    // ends.
    const float top = rect.y + rect.height - (rect.height - height) * static_cast<float>(row_of(anchor)) / 2;
    float left_most = rect.x + rect.width, right_most = rect.x;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PlacedLine placed;
        placed.width = line_width(font, lines[i], size);
        placed.left = std::round(rect.x + (rect.width - placed.width) * static_cast<float>(column_of(anchor)) / 2);
        placed.baseline = std::round(top - font.ascent(size) - font.line_height(size) * static_cast<float>(i));
        // Moved out only after its width has been measured above.
        placed.text = std::move(lines[i]);
        // An empty line keeps its place in the block but has no width to add to the bounds.
        if (!placed.text.empty()) {
            left_most = std::min(left_most, placed.left);
            right_most = std::max(right_most, placed.left + placed.width);
        }
        block.lines.push_back(std::move(placed));
    }
    // Still inside out when no line had text: the bounds become zero wide at the left edge.
    if (right_most < left_most) left_most = right_most = rect.x;
    block.bounds = {left_most, top - height, right_most - left_most, height};
    return block;
}

}  // namespace quarnel::render
