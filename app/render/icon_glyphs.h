// The icon font's character for each of the engine's icon names.
#pragma once

#include <string_view>

namespace quarnel::render {

// 0 for a name that is not an icon.
char32_t icon_glyph(std::string_view name);

}  // namespace quarnel::render
