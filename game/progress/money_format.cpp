/*
 * Formats an integer by turning its magnitude into digits, inserting a separator between groups of
 * three and putting the sign back last. The locale supplies the separator but not the group sizes,
 * and the wide character is encoded as UTF-8 here.
 */
#include "game/progress/money_format.h"

namespace {

// U+202F takes the three-byte branch and becomes E2 80 AF.
std::string utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The wide facet, because the narrow one cannot hold a separator such as
// U+202F; no grouping or a null separator means the locale defines none.
std::string group_separator(const std::locale& locale) {
    const auto& punct = std::use_facet<std::numpunct<wchar_t>>(locale);
    const auto separator = static_cast<char32_t>(punct.thousands_sep());
    if (punct.grouping().empty() || separator == 0 || separator > 0x10FFFF) return ",";
    return utf8(separator);
}

}  // namespace

std::string format_money(std::int32_t value, const std::locale& locale) {
    const std::string separator = group_separator(locale);
    // Widened before the negation because -2147483648 has no positive 32-bit counterpart.
    std::string digits = std::to_string(value < 0 ? -std::int64_t{value} : std::int64_t{value});
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator precedes a digit when the digits left are a multiple of three: 1234567
        // breaks at i = 1 (6 left) and i = 4 (3 left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}
