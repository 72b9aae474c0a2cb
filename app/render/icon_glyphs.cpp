/*
 * Finds the character for an icon name by walking a table fixed at compile time, and gives 0 when
 * no entry matches.
 */
#include "app/render/icon_glyphs.h"

#include <array>
#include <utility>

namespace quarnel::render {

namespace {

// Characters of the icon font that Debian's fonts-font-awesome installs.
constexpr std::array<std::pair<std::string_view, char32_t>, 34> glyphs{{
    {"money", 0xf0d6},     {"gems", 0xf219},       {"pause", 0xf04c}, {"play", 0xf04b},     {"car", 0xf1b9},
    {"motorbike", 0xf21c}, {"helicopter", 0xf072}, {"horse", 0xf1b0}, {"call", 0xf095},     {"get_in", 0xf090},
    {"get_out", 0xf08b},   {"map", 0xf279},        {"sound", 0xf028}, {"mute", 0xf026},     {"games", 0xf11b},
    {"more", 0xf141},      {"home", 0xf015},       {"star", 0xf005},  {"settings", 0xf013}, {"share", 0xf1e0},
    {"close", 0xf00d},     {"jump", 0xf062},       {"clock", 0xf017}, {"gym", 0xf21e},      {"trophy", 0xf091},
    {"shop", 0xf07a},      {"video", 0xf03d},      {"back", 0xf060},  {"check", 0xf00c},    {"flag", 0xf11e},
    {"restart", 0xf01e},   {"lock", 0xf023},       {"swim", 0xf1cd},  {"info", 0xf05a},
}};

}  // namespace

// The match is exact, case included: "gems" gives 0xf219 while "Gems" gives 0. A new icon needs
// its entry and a higher count in the array's type, since more entries than the count do not
// compile.
char32_t icon_glyph(std::string_view name) {
    for (const auto& [known, code] : glyphs)
        if (known == name) return code;
    // No entry has the code 0, so it cannot be taken for an icon.
    return 0;
}

}  // namespace quarnel::render
