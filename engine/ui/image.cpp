/*
 * Registers Image and its fields, giving the sprite field a check that accepts an empty name, the
 * two shapes and the known icons, and raises a DataError for anything else.
 */
#include "engine/ui/image.h"

#include <string>

#include "engine/core/error.h"
#include "engine/core/registration.h"
#include "engine/ui/sprites.h"

namespace engine {

namespace {

void known_sprite(const std::string& sprite) {
    if (sprite.empty() || sprite == "square" || sprite == "round") return;
    const std::string_view icon = sprite_icon(sprite);
    std::string all;
    // The list for the error message grows during the search, so it is complete exactly when no
    // icon matched.
    for (const char* known : icon_names) {
        if (icon == known) return;
        all += std::string(all.empty() ? "" : " ") + known;
    }
    throw DataError("unknown sprite '" + sprite +
                    "'; a sprite is empty, \"square\", \"round\" or \"icon:NAME\" with NAME one of: " + all);
}

const Registration<Image> registration("Image", [](auto& c) {
    c.field("sprite", &Image::sprite, known_sprite);
    c.field("color", &Image::color);
    c.field("fill_amount", &Image::fill_amount);
    c.field("raycast_target", &Image::raycast_target);
});

}  // namespace

}  // namespace engine
