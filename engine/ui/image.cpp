#include "engine/ui/image.h"

#include "engine/core/registration.h"

namespace engine {

static const Registration<Image> registration("Image", [](auto& c) {
    c.field("sprite", &Image::sprite);
    c.field("color", &Image::color);
    c.field("fill_amount", &Image::fill_amount);
    c.field("raycast_target", &Image::raycast_target);
});

}  // namespace engine
