// Text in the UI's TrueType face: where lines go, how they wrap and shrink,
// and the icon face's characters. The fonts are read from where the window
// finds them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "app/render/font_files.h"
#include "app/render/icon_glyphs.h"
#include "app/render/text_layout.h"
#include "engine/tests/temp_folder.h"
#include "engine/ui/sprites.h"

using namespace quarnel::render;
using engine::Rect;
using engine::TextAnchor;

namespace text_test {

// Read on the first call and shared by the tests after it, so the folder variable has to be set
// before then. A font that can't be found throws out of the test that asked first.
const Font& text_font() {
    static const Font font(read_font_file(text_font_file, font_folders(std::getenv("QUARNEL_FONT_DIR"))));
    return font;
}

const Font& icon_font() {
    static const Font font(read_font_file(icon_font_file, font_folders(std::getenv("QUARNEL_FONT_DIR"))));
    return font;
}

}  // namespace text_test

using text_test::icon_font;
using text_test::text_font;

TEST(TextLayout, ALineSitsInItsRectangleAsTheAnchorSays) {
    // Heights count upwards, so the top edge is at 20 + 60 = 80 and the vertical check measures
    // down from there.
    const Rect box{10, 20, 200, 60};
    struct Case {
        TextAnchor anchor;
        int column, row;
    };  // 0 left/top, 1 centre, 2 right/bottom
    const Case cases[] = {{TextAnchor::upper_left, 0, 0},    {TextAnchor::upper_center, 1, 0},
                          {TextAnchor::upper_right, 2, 0},   {TextAnchor::middle_left, 0, 1},
                          {TextAnchor::middle_center, 1, 1}, {TextAnchor::lower_right, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        const TextBlock block = layout_text(text_font(), "Money", box, 20, c.anchor);
        ASSERT_EQ(block.lines.size(), 1u);
        EXPECT_TRUE(block.fits);
        EXPECT_EQ(block.pixel_size, 20);
        const Rect b = block.bounds;
        // The anchor shares out the room left over: column 0 puts none of it on the left, 1 half,
        // 2 all of it, and rows do the same from the top. A pixel of tolerance covers the rounding
        // of positions.
        const float spare_x = box.width - b.width, spare_y = box.height - b.height;
        EXPECT_NEAR(b.x - box.x, spare_x * static_cast<float>(c.column) / 2, 1.0f);
        EXPECT_NEAR(box.y + box.height - (b.y + b.height), spare_y * static_cast<float>(c.row) / 2, 1.0f);
    }
}

TEST(TextLayout, LongTextWrapsAtSpacesThenShrinksToFitItsBox) {
    const std::string sentence = "Watch a video for 10,000 money and buy the car you want";
    // Wide enough at its size once wrapped: every line within the box, no word split.
    const Rect wide{0, 0, 300, 200};
    const TextBlock wrapped = layout_text(text_font(), sentence, wide, 24, TextAnchor::upper_left);
    EXPECT_TRUE(wrapped.fits);
    EXPECT_EQ(wrapped.pixel_size, 24);
    ASSERT_GT(wrapped.lines.size(), 1u);
    std::u32string rejoined;
    for (const PlacedLine& line : wrapped.lines) {
        EXPECT_LE(line.width, wide.width + 0.5f);
        // A wrap takes the place of exactly one space, so putting one back between lines must give
        // the sentence again; a lost or split word would show here.
        rejoined += (rejoined.empty() ? U"" : U" ") + line.text;
        EXPECT_LT(line.baseline, wrapped.lines.front().baseline + 0.5f);
    }
    EXPECT_EQ(rejoined, decode_utf8(sentence));

    // Too tall at 24 for a low box: smaller, but never below half.
    const Rect low{0, 0, 300, 60};
    // Sizes step down by a tenth, rounded: 24, 22, 20, 18, 16, 14, 13, 12. The first that fits is
    // kept.
    const TextBlock shrunk = layout_text(text_font(), sentence, low, 24, TextAnchor::middle_center);
    EXPECT_TRUE(shrunk.fits);
    EXPECT_LT(shrunk.pixel_size, 24);
    EXPECT_GE(shrunk.pixel_size, 12);
    EXPECT_LE(shrunk.bounds.height, low.height + 0.5f);

    // Hopeless: said so, at the smallest size.
    const TextBlock overflow = layout_text(text_font(), sentence, {0, 0, 40, 10}, 24, TextAnchor::upper_left);
    EXPECT_FALSE(overflow.fits);
    EXPECT_EQ(overflow.pixel_size, 12);

    // Paragraphs stay apart, an empty one included.
    EXPECT_EQ(layout_text(text_font(), "one\n\ntwo", wide, 20, TextAnchor::upper_left).lines.size(), 3u);
}

TEST(TextLayout, Utf8DecodesAndBadBytesBecomeTheReplacementCharacter) {
    // Three bytes make one character: 0x2, 0x00 and 0x26 are their payloads, joined as 0x2026.
    EXPECT_EQ(decode_utf8("for\xE2\x80\xA6"), U"for\u2026");
    EXPECT_EQ(decode_utf8("\xC3\xA9t\xC3\xA9"), U"\u00e9t\u00e9");
    // The literal is in two pieces because b is a hex digit and would otherwise be read as part of
    // the escape.
    EXPECT_EQ(decode_utf8("a\xFF"
                          "b"),
              U"a\uFFFDb");
    // The lead byte asks for two more and only one is left, so it is replaced alone. The byte
    // after it can't start a character and is replaced too, hence two.
    EXPECT_EQ(decode_utf8("cut\xE2\x80"), U"cut\uFFFD\uFFFD");
    EXPECT_TRUE(text_font().has_glyph(U'\u2026'));
}

TEST(IconGlyphs, EveryIconNameHasADistinctCharacterInTheIconFont) {
    // Kept across the whole loop: insert reports false for a character that an earlier name
    // already took.
    std::set<char32_t> seen;
    for (const char* name : engine::icon_names) {
        SCOPED_TRACE(name);
        const char32_t code = icon_glyph(name);
        EXPECT_TRUE(icon_font().has_glyph(code));
        EXPECT_TRUE(seen.insert(code).second) << "shares its character";
    }
    // Zero stands for no icon, so callers can tell an unknown name from a real character.
    EXPECT_EQ(icon_glyph("unknown"), 0u);
    EXPECT_EQ(engine::sprite_icon("icon:money"), "money");
    EXPECT_EQ(engine::sprite_icon("round"), "");
}

TEST(FontFiles, TheFontFolderComesFirstAndAMissingFontSaysWhatToInstall) {
    TempFolder folder;
    const auto folders = font_folders(folder.path().c_str());
    ASSERT_FALSE(folders.empty());
    EXPECT_EQ(folders.front(), folder.path());
    // A try block rather than EXPECT_THROW, as the message is examined too. It must name the file,
    // the second string given with it, the folder searched and the variable that sets the folder.
    try {
        read_font_file({"NoSuchFont.ttf", "fonts-nothing"}, {folder.path()});
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        for (const std::string& part : {std::string("NoSuchFont.ttf"), std::string("fonts-nothing"),
                                        folder.path().string(), std::string("QUARNEL_FONT_DIR")})
            EXPECT_NE(message.find(part), std::string::npos) << message;
    }
    // Three bytes are too few for a font, so the constructor must refuse them rather than leave a
    // Font that can't be used.
    EXPECT_THROW(Font(std::vector<std::uint8_t>{1, 2, 3}), std::runtime_error);
}
