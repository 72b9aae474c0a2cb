// Image: a UI picture, a sprite tinted by its colour and filled in part.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class Image : public Graphic {
public:
    std::string sprite;      // a sprite resource by name; empty draws a plain rectangle
    float fill_amount = 1;   // the drawn share, 0..1
};

}  // namespace engine
