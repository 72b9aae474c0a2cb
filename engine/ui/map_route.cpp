/*
 * Registers MapRoute's points and its two colours as fields, so that scene data can set them.
 */
#include "engine/ui/map_route.h"

#include "engine/core/registration.h"

namespace engine {

static const Registration<MapRoute> registration("MapRoute", [](auto& c) {
    c.field("points", &MapRoute::points);
    c.field("color", &MapRoute::color);
    c.field("end_color", &MapRoute::end_color);
});

}  // namespace engine
