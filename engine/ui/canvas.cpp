/*
 * Works out how large a canvas unit is on the screen and keeps UiEvents informed of which canvases
 * are enabled. Size and rectangle are derived from the scale and the current screen at each call,
 * so a changed resolution needs no update here.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/registration.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_events.h"

namespace engine {

static const Registration<Canvas> registration("Canvas", [](auto& c) {
    c.field("reference_resolution", &Canvas::reference_resolution);
    c.field("match_width_or_height", &Canvas::match_width_or_height);
    c.field("sort_order", &Canvas::sort_order);
});

void Canvas::on_enable() { world().service<UiEvents>().add_canvas(*this); }
void Canvas::on_disable() {
    if (UiEvents* events = world().find_service<UiEvents>()) events->remove_canvas(*this);
}

float Canvas::scale_factor() const {
    // Without a usable reference one unit is one pixel; this also keeps zero out of the divisions
    // below.
    if (reference_resolution.x <= 0 || reference_resolution.y <= 0) return 1;
    const Screen& screen = world().service<Screen>();
    // Blending in log space keeps the scale symmetric: twice as wide and half
    // as high at match 0.5 gives 1.
    float by_width = std::log2(static_cast<float>(screen.width()) / reference_resolution.x);
    float by_height = std::log2(static_cast<float>(screen.height()) / reference_resolution.y);
    // With a reference of 800 x 600 on a 1000 x 700 screen, match 0 gives 1000 / 800 = 1.25 and
    // match 1 gives 700 / 600, about 1.17.
    return std::exp2(lerp(by_width, by_height, match_width_or_height));
}

Vec2 Canvas::size() const {
    const Screen& screen = world().service<Screen>();
    float scale = scale_factor();
    // In that example at match 0 the canvas is 800 x 560 units: the matched side equals the
    // reference and the other follows the screen.
    return {static_cast<float>(screen.width()) / scale, static_cast<float>(screen.height()) / scale};
}

Rect Canvas::rect() const {
    Vec2 s = size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

}  // namespace engine
