/*
 * Registers Canvas's fields, enters each enabled canvas with UiEvents, and works out its
 * measurements from the Screen service. The size and rectangle both follow from scale_factor(),
 * and nothing is stored, so a resized screen or a changed field shows in the next call.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/error.h"
#include "engine/core/registration.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_events.h"

namespace engine {

namespace {

// Written as a negated comparison so that NaN, which fails every comparison, is refused too.
void not_negative(const float& v) {
    if (!(v >= 0)) throw DataError("must not be negative, found " + std::to_string(v));
}

}  // namespace

static const Registration<Canvas> registration("Canvas", [](auto& c) {
    c.field("reference_resolution", &Canvas::reference_resolution);
    c.field("match_width_or_height", &Canvas::match_width_or_height);
    c.field("sort_order", &Canvas::sort_order);
    c.field("touch_unit_points", &Canvas::touch_unit_points, not_negative);
});

void Canvas::on_enable() { world().service<UiEvents>().add_canvas(*this); }
void Canvas::on_disable() {
    // The service is looked up and may be absent, in which case there is no list to leave.
    if (UiEvents* events = world().find_service<UiEvents>()) events->remove_canvas(*this);
}

float Canvas::scale_factor() const {
    const Screen& screen = world().service<Screen>();
    // For example, 1.5 points at 192 dpi make at least 3 pixels per unit.
    const float least = screen.touch_screen() ? touch_unit_points * screen.dpi() / 96 : 0;
    // Returning here also keeps a zero resolution out of the divisions below.
    if (reference_resolution.x <= 0 || reference_resolution.y <= 0) return std::max(1.0f, least);
    // Blending in log space keeps the scale symmetric: twice as wide and half
    // as high at match 0.5 gives 1.
    float by_width = std::log2(static_cast<float>(screen.width()) / reference_resolution.x);
    float by_height = std::log2(static_cast<float>(screen.height()) / reference_resolution.y);
    return std::max(std::exp2(lerp(by_width, by_height, match_width_or_height)), least);
}

Vec2 Canvas::size() const {
    const Screen& screen = world().service<Screen>();
    float scale = scale_factor();
    return {static_cast<float>(screen.width()) / scale, static_cast<float>(screen.height()) / scale};
}

Rect Canvas::rect() const {
    Vec2 s = size();
    return {-s.x / 2, -s.y / 2, s.x, s.y};
}

}  // namespace engine
