// Text: a UI text element.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_anchor.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    int font_size = 14;
    TextAnchor alignment = TextAnchor::upper_left;
};

}  // namespace engine
