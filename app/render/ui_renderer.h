// Draws the UI over the world: the enabled canvases in sort order, each as
// its scene data lays it out (images and panels as filled rectangles, texts,
// sliders, buttons lit while the pointer is over them and darker while
// pressed), then what the immediate-mode GUI drew this frame.
#pragma once

#include "app/render/ui_painter.h"
#include "engine/core/world.h"
#include "engine/ui/gui.h"

namespace quarnel::render {

class UiRenderer {
public:
    void draw(engine::World& world, int width, int height);

private:
    void draw_tree(engine::World& world, engine::SceneObject& object);
    void draw_gui_item(const engine::GuiItem& item, int screen_height);

    UiPainter painter_;
};

}  // namespace quarnel::render
