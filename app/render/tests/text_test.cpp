#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/render/bitmap_font.h"
#include "app/render/text_layout.h"

using namespace quarnel::render;
using engine::TextAnchor;

namespace {

std::string bits(char c) {
    std::string out;
    for (int y = 0; y < glyph_height; ++y)
        for (int x = 0; x < glyph_width; ++x) out += glyph_pixel(c, x, y) ? '#' : '.';
    return out;
}

}  // namespace

TEST(BitmapFont, EveryPrintableCharacterHasAGlyphOfItsOwn) {
    std::set<std::string> seen;
    for (char c = '!'; c <= '~'; ++c) {
        SCOPED_TRACE(std::string(1, c));
        EXPECT_NE(bits(c).find('#'), std::string::npos);
        EXPECT_TRUE(seen.insert(bits(c)).second) << "looks like another character";
    }
    EXPECT_EQ(bits(' ').find('#'), std::string::npos);
    // Anything else is a hollow box, unlike any printable glyph.
    EXPECT_EQ(bits('\t'), bits('\x7f'));
    EXPECT_FALSE(seen.contains(bits('\t')));
    EXPECT_FALSE(glyph_pixel('A', glyph_width, 0));
}

TEST(TextLayout, LinesSitInTheRectangleAsTheAnchorSays) {
    // A rectangle 100 x 50 at (10, 20); 16-pixel text is 2 screen pixels a
    // font pixel, so "ab" is 22 wide and one line 14 tall.
    const engine::Rect rect{10, 20, 100, 50};
    struct Case { TextAnchor anchor; engine::Vec2 top_left; };
    const Case cases[] = {
        {TextAnchor::upper_left, {10, 70}},    {TextAnchor::upper_center, {49, 70}},
        {TextAnchor::upper_right, {88, 70}},   {TextAnchor::middle_left, {10, 52}},
        {TextAnchor::middle_center, {49, 52}}, {TextAnchor::lower_right, {88, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const auto lines = place_text("ab", rect, 16, c.anchor);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].text, "ab");
        EXPECT_EQ(lines[0].top_left, c.top_left);
    }
}

TEST(TextLayout, LinesFollowOneAnotherDownward) {
    const auto lines = place_text("one\ntwo\n", {0, 0, 200, 100}, 8, TextAnchor::upper_left);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].text, "two");
    EXPECT_EQ(lines[1].top_left.y, lines[0].top_left.y - cell_height);
    EXPECT_EQ(lines[2].text, "");
    EXPECT_EQ(font_pixel(3), 1);  // never below one pixel
    EXPECT_EQ(font_pixel(30), 4);
}
