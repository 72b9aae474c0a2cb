// Paints a MapView into its screen rectangle: the ground by layer, then the
// markers, then the player as a dot with a tick the way it faces; whatever
// falls outside the rectangle is cut off.
#pragma once

#include "app/render/ui_painter.h"
#include "engine/ui/map_view.h"

namespace quarnel::render {

void paint_map(UiPainter& painter, engine::MapView& map, engine::Rect rect);

}  // namespace quarnel::render
