// Image: a UI picture, a sprite tinted by its colour and filled in part.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;     // a shape or an icon (see sprites.h); empty: a rounded panel
    float fill_amount = 1;  // the drawn share, 0..1
};

}  // namespace engine
