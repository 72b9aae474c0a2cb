/*
 * Registers Text and its five fields by name during static initialisation; color and
 * raycast_target come from its base class.
 */
#include "engine/ui/text.h"

#include "engine/core/registration.h"

namespace engine {

static const Registration<Text> registration("Text", [](auto& c) {
    c.field("text", &Text::text);
    c.field("color", &Text::color);
    c.field("font_size", &Text::font_size);
    c.field("alignment", &Text::alignment);
    c.field("raycast_target", &Text::raycast_target);
});

}  // namespace engine
