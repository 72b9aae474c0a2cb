// Canvas: the root of a tree of UI objects. Its rectangle covers the screen;
// with a reference resolution it is measured in reference units, scaled to the
// screen by matching its width, its height or a blend of the two.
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
