// Canvas: the root of a tree of UI objects. Its rectangle covers the screen;
// with a reference resolution it is measured in reference units, scaled to the
// screen by matching its width, its height or a blend of the two. On a touch
// screen a unit is never smaller than `touch_unit_points` points (a point is
// 1/96 inch as the platform counts it: a CSS pixel in a browser), so that the
// controls keep a thumb's size on a small screen of many pixels.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"

namespace engine {

class Canvas : public Behaviour {
public:
    Vec2 reference_resolution;        // (0, 0): one canvas unit is one pixel
    float match_width_or_height = 0;  // 0 matches the width, 1 the height
    int sort_order = 0;               // canvases of higher order are drawn on top
    float touch_unit_points = 0;      // 0: no least size

    void on_enable() override;
    void on_disable() override;

    // Pixels per canvas unit.
    float scale_factor() const;
    // The canvas's size in canvas units.
    Vec2 size() const;
    // Its rectangle in canvas units, relative to its centre (its pivot).
    Rect rect() const;
};

}  // namespace engine
