#include "app/render/ui_renderer.h"

#include <algorithm>

#include "app/render/map_painter.h"
#include "app/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace quarnel::render {

namespace {

using engine::Color;
using engine::Rect;

constexpr Color slider_track{0.15f, 0.15f, 0.15f, 0.8f};
constexpr Color slider_fill{0.85f, 0.85f, 0.85f, 1};
constexpr Color gui_button{0.2f, 0.2f, 0.25f, 0.85f};
constexpr float gui_default_font_size = 14;

Color mixed(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a}; }

// How a button's own image shows its state to the player.
Color button_tint(engine::World& world, engine::SceneObject& object, Color colour) {
    const engine::Button* button = object.get_component<engine::Button>();
    if (!button) return colour;
    if (!button->interactable) return mixed(colour, {0.5f, 0.5f, 0.5f, 1}, 0.6f);
    const auto& events = world.service<engine::UiEvents>();
    if (events.pressed() == &object) return mixed(colour, {0, 0, 0, 1}, 0.25f);
    const auto hovered = events.hovered();
    if (std::find(hovered.begin(), hovered.end(), &object) != hovered.end()) return mixed(colour, {1, 1, 1, 1}, 0.25f);
    return colour;
}

}  // namespace

void UiRenderer::draw(engine::World& world, int width, int height) {
    painter_.begin(width, height);
    std::vector<engine::Canvas*> canvases;
    for (engine::Canvas* canvas : world.find_components<engine::Canvas>())
        if (canvas->active_and_enabled()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->sort_order < b->sort_order; });
    for (engine::Canvas* canvas : canvases) draw_tree(world, canvas->object());
    for (const engine::GuiItem& item : engine::gui(world).drawn()) draw_gui_item(item, height);
    painter_.end();
}

void UiRenderer::draw_tree(engine::World& world, engine::SceneObject& object) {
    if (!object.active_in_hierarchy()) return;
    // Drawing only looks: a layout left unsynced stays so, as it does headless.
    const engine::RectLayout::Frame frame = engine::peek_layout_frame(object);
    const Rect rect = frame.screen_rect();
    if (const auto* image = object.get_component<engine::Image>(); image && image->active_and_enabled())
        painter_.fill({rect.x, rect.y, rect.width * engine::clamp01(image->fill_amount), rect.height},
                      button_tint(world, object, image->color));
    if (auto* map = object.get_component<engine::MapView>(); map && map->active_and_enabled()) paint_map(painter_, *map, rect);
    if (const auto* slider = object.get_component<engine::Slider>(); slider && slider->active_and_enabled()) {
        const float filled = rect.width * slider->normalized_value();
        painter_.fill(rect, slider_track);
        painter_.fill({rect.x, rect.y, filled, rect.height}, slider_fill);
        painter_.fill({rect.x + filled - rect.height / 4, rect.y - rect.height / 4, rect.height / 2, rect.height * 1.5f},
                      slider_fill);
    }
    if (const auto* text = object.get_component<engine::Text>(); text && text->active_and_enabled()) {
        const float size = static_cast<float>(text->font_size) * frame.scale.y;
        for (const PlacedLine& line : place_text(text->text, rect, size, text->alignment))
            painter_.text(line.text, line.top_left, font_pixel(size), text->color);
    }
    for (const auto& child : object.children()) draw_tree(world, *child);
}

void UiRenderer::draw_gui_item(const engine::GuiItem& item, int screen_height) {
    // The GUI measures from the top, y down.
    const Rect rect{item.rect.x, static_cast<float>(screen_height) - item.rect.y - item.rect.height, item.rect.width,
                    item.rect.height};
    if (item.kind == engine::GuiItem::Kind::button) painter_.fill(rect, gui_button);
    const float size = item.style.font_size > 0 ? static_cast<float>(item.style.font_size) : gui_default_font_size;
    for (const PlacedLine& line : place_text(item.text, rect, size, item.style.alignment))
        painter_.text(line.text, line.top_left, font_pixel(size), item.style.text_color);
}

}  // namespace quarnel::render
