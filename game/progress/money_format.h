#pragma once

#include <cstdint>
#include <locale>
#include <string>

// `value` in the pattern "#,##0": no fraction digits, thousands grouped by
// three with the locale's group separator, or a comma where the locale
// defines none. The result is UTF-8, as separators outside ASCII exist.
std::string format_money(std::int32_t value, const std::locale& locale = std::locale());
