// Draws the UI over the world: the enabled canvases in sort order, each as
// its scene data lays it out (images as rounded panels, plain rectangles or
// icons as their sprite says, texts in the text font, sliders, buttons lit
// while the pointer is over them and darker while pressed), then what the
// immediate-mode GUI drew this frame, and the move sticks while a thumb holds
// them. Every rectangle drawn is kept, so that a screenshot can say what the
// player saw (ui_report.h).
#pragma once

#include <vector>

#include "app/render/ui_painter.h"
#include "app/render/ui_report.h"
#include "engine/core/world.h"
#include "engine/packages/joystick/on_screen_joystick.h"
#include "engine/ui/gui.h"

namespace quarnel::render {

// The fonts from the folders font_files.h names; throws std::runtime_error
// naming a missing one.
GlyphAtlas load_ui_fonts();

class UiRenderer {
public:
    explicit UiRenderer(GlyphAtlas fonts = load_ui_fonts()) : painter_(std::move(fonts)) {}

    // Starts the frame's UI; draw() and what the caller adds go in one batch
    // that finish() paints.
    void draw(engine::World& world, int width, int height);
    UiPainter& painter() { return painter_; }
    void finish() { painter_.end(); }
    // What the last frame drew; an overlay adds to it.
    const std::vector<DrawnUi>& drawn() const { return drawn_; }
    void add_drawn(DrawnUi item) { drawn_.push_back(std::move(item)); }
    // A text in the text font, kept in what was drawn.
    void text(std::string_view words, engine::Rect box, float pixel_size, engine::TextAnchor anchor,
              engine::Color colour, std::string path);

private:
    void draw_tree(engine::World& world, engine::SceneObject& object);
    void draw_image(engine::World& world, engine::SceneObject& object, engine::Rect rect, float scale);
    void draw_gui_item(const engine::GuiItem& item, int screen_height);
    void draw_stick(const engine::OnScreenJoystick& stick);

    UiPainter painter_;
    std::vector<DrawnUi> drawn_;
};

}  // namespace quarnel::render
