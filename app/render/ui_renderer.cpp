/*
 * Turns the world's UI into painter calls and keeps a parallel list, drawn_, of what those calls
 * put on screen. A frame starts in draw(), which empties that list and opens a new batch, so
 * anything an overlay adds has to come after it and before finish(). Later calls paint over
 * earlier ones, which makes the call order the depth order: canvases, then sticks, then
 * immediate-mode items. Canvas text and GUI text both go through text(), which lays out, shadows,
 * paints and records them alike. Rectangles are in screen pixels with y up.
 */
#include "app/render/ui_renderer.h"

#include <algorithm>
#include <cstdlib>

#include "app/render/font_files.h"
#include "app/render/icon_glyphs.h"
#include "app/render/map_painter.h"
#include "app/render/text_layout.h"
#include "engine/packages/joystick/on_screen_joystick.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprites.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_events.h"

namespace quarnel::render {

namespace {

using engine::Color;
using engine::Rect;
using Kind = DrawnUi::Kind;

constexpr Color slider_track{0.15f, 0.15f, 0.15f, 0.8f};
constexpr Color slider_fill{0.95f, 0.8f, 0.25f, 1};
constexpr Color gui_button{0.15f, 0.2f, 0.3f, 0.9f};
constexpr float gui_default_font_size = 14;
constexpr float panel_radius = 10;  // canvas units

// Blends the colour channels only and keeps the alpha of `a`, so a tint never changes how opaque
// an image is. White mixed with black at 0.25 gives 0.75 in each channel.
Color mixed(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// How a button's own image shows its state to the player.
Color button_tint(engine::World& world, engine::SceneObject& object, Color colour) {
    const engine::Button* button = object.get_component<engine::Button>();
    if (!button) return colour;
    // The order of the checks ranks the states: a disabled button stays greyed even under the
    // pointer, and a pressed one darkens although it is hovered too.
    if (!button->interactable) return mixed(colour, {0.5f, 0.5f, 0.5f, 1}, 0.6f);
    const auto& events = world.service<engine::UiEvents>();
    if (events.pressing(object)) return mixed(colour, {0, 0, 0, 1}, 0.25f);
    const auto hovered = events.hovered();
    if (std::find(hovered.begin(), hovered.end(), &object) != hovered.end()) return mixed(colour, {1, 1, 1, 1}, 0.25f);
    return colour;
}

bool light(Color c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b > 0.6f; }

// An empty string is blank too, as the search then finds nothing. A tab counts as a visible
// character.
bool blank(std::string_view words) { return words.find_first_not_of(" \n") == std::string_view::npos; }

}  // namespace

GlyphAtlas load_ui_fonts() {
    const auto folders = font_folders(std::getenv("QUARNEL_FONT_DIR"));
    return GlyphAtlas(Font(read_font_file(text_font_file, folders)), Font(read_font_file(icon_font_file, folders)));
}

void UiRenderer::draw(engine::World& world, int width, int height) {
    painter_.begin(width, height);
    drawn_.clear();
    std::vector<engine::Canvas*> canvases;
    for (engine::Canvas* canvas : world.find_components<engine::Canvas>())
        if (canvas->active_and_enabled()) canvases.push_back(canvas);
    // Stable, so canvases that share a sort order keep the order the world listed them in and do
    // not swap depth between frames.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) { return a->sort_order < b->sort_order; });
    for (engine::Canvas* canvas : canvases) draw_tree(world, canvas->object());
    for (const engine::OnScreenJoystick* stick : world.find_components<engine::OnScreenJoystick>())
        if (stick->active_and_enabled() && stick->mode == engine::JoystickMode::stick && stick->shown() > 0)
            draw_stick(*stick);
    for (const engine::GuiItem& item : engine::gui(world).drawn()) draw_gui_item(item, height);
}

// A ring the stick's range wide where the thumb went down, and the knob under the thumb.
void UiRenderer::draw_stick(const engine::OnScreenJoystick& stick) {
    const auto circle = [](engine::Vec2 centre, float radius) {
        return Rect{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    };
    const float shown = stick.shown(), range = stick.range;
    const std::string path = stick.object().path();
    // The dark disc is 4% larger than the light one painted over it, so a thin rim shows: a range
    // of 100 leaves 4 pixels. A radius of half the side makes the square panel a circle.
    painter_.panel(circle(stick.centre(), range * 1.04f), {0, 0, 0, 0.3f * shown}, range * 1.04f);
    painter_.panel(circle(stick.centre(), range), {1, 1, 1, 0.18f * shown}, range);
    drawn_.push_back({Kind::panel, circle(stick.centre(), range), "stick:" + path, {}, true, shown});
    const float knob = range * 0.45f;
    painter_.panel(circle(stick.knob(), knob), {1, 1, 1, 0.6f * shown}, knob);
    drawn_.push_back({Kind::panel, circle(stick.knob(), knob), "stick knob:" + path, {}, true, shown});
}

void UiRenderer::text(std::string_view words, Rect box, float pixel_size, engine::TextAnchor anchor, Color colour,
                      std::string path) {
    // Words that would show nothing are neither painted nor recorded.
    if (blank(words) || colour.a <= 0) return;
    const TextBlock block = layout_text(painter_.font(Face::text), words, box, pixel_size, anchor);
    // Light text gets a soft shadow, so that it reads over a bright sky too.
    if (light(colour)) {
        TextBlock shadow = block;
        // At least one whole pixel, growing with the size actually laid out: 14 gives 1, 28 gives
        // 2. With y up, lowering the baseline moves the shadow down, and raising left moves it
        // right.
        const float offset = std::max(1.0f, std::round(static_cast<float>(block.pixel_size) / 14));
        for (PlacedLine& line : shadow.lines) {
            line.left += offset;
            line.baseline -= offset;
        }
        painter_.text(shadow, {0, 0, 0, colour.a * 0.45f});
    }
    painter_.text(block, colour);
    // The shadow is left out of the record, and the bounds are those of the text alone.
    drawn_.push_back({Kind::text, block.bounds, std::move(path), std::string(words), block.fits, colour.a});
}

// The caller must have checked that the object has an Image, as the pointer is used unchecked.
void UiRenderer::draw_image(engine::World& world, engine::SceneObject& object, Rect rect, float scale) {
    const auto* image = object.get_component<engine::Image>();
    const Color colour = button_tint(world, object, image->color);
    const std::string_view icon = engine::sprite_icon(image->sprite);
    // An icon ignores fill_amount, and its record holds the area the glyph covers, not the whole
    // layout rectangle.
    if (!icon.empty()) {
        const Rect covered = painter_.icon(icon_glyph(icon), rect, colour);
        drawn_.push_back({Kind::icon, covered, object.path(), std::string(icon), true, colour.a});
        return;
    }
    // The default radius is in canvas units, so it grows with the canvas: at a scale of 1.5 it is
    // 15 pixels. The painter caps it at half the shorter side.
    const float radius = image->sprite == "square"  ? 0
                         : image->sprite == "round" ? std::min(rect.width, rect.height) / 2
                                                    : panel_radius * scale;
    // Fills from the left edge: a 200 pixel bar at 0.25 is painted 50 wide. The clamp keeps
    // amounts outside 0 to 1 within the rectangle.
    const Rect filled{rect.x, rect.y, rect.width * engine::clamp01(image->fill_amount), rect.height};
    painter_.panel(filled, colour, radius);
    drawn_.push_back({Kind::panel, filled, object.path(), {}, true, colour.a});
}

void UiRenderer::draw_tree(engine::World& world, engine::SceneObject& object) {
    // An inactive object hides its whole subtree, while a disabled component below hides only
    // itself.
    if (!object.active_in_hierarchy()) return;
    // Drawing only looks: a layout left unsynced stays so, as it does headless.
    const engine::RectLayout::Frame frame = engine::peek_layout_frame(object);
    const Rect rect = frame.screen_rect();
    if (const auto* image = object.get_component<engine::Image>(); image && image->active_and_enabled())
        draw_image(world, object, rect, frame.scale.y);
    // Only a record: the button's look comes from the tinted image painted just before.
    if (const auto* button = object.get_component<engine::Button>(); button && button->active_and_enabled())
        drawn_.push_back({Kind::button, rect, object.path(), {}, true, 1});
    if (auto* map = object.get_component<engine::MapView>(); map && map->active_and_enabled())
        paint_map(painter_, *map, rect);
    if (const auto* slider = object.get_component<engine::Slider>(); slider && slider->active_and_enabled()) {
        const float filled = rect.width * slider->normalized_value();
        const float knob = rect.height * 1.6f;
        painter_.panel(rect, slider_track, rect.height / 2);
        painter_.panel({rect.x, rect.y, filled, rect.height}, slider_fill, rect.height / 2);
        // The knob is centred on the end of the fill and overhangs the track. For a track 200 by
        // 10 at 0.25, the fill is 50 wide and the 16 pixel knob starts 42 from the left.
        painter_.panel({rect.x + filled - knob / 2, rect.center().y - knob / 2, knob, knob}, {1, 1, 1, 1}, knob / 2);
    }
    if (const auto* t = object.get_component<engine::Text>(); t && t->active_and_enabled())
        text(t->text, rect, static_cast<float>(t->font_size) * frame.scale.y, t->alignment, t->color, object.path());
    // Children come last, so they lie over everything their parent painted.
    for (const auto& child : object.children()) draw_tree(world, *child);
}

void UiRenderer::draw_gui_item(const engine::GuiItem& item, int screen_height) {
    // The GUI measures from the top, y down.
    const Rect rect{item.rect.x, static_cast<float>(screen_height) - item.rect.y - item.rect.height, item.rect.width,
                    item.rect.height};
    if (item.kind == engine::GuiItem::Kind::box) {
        // A box takes its fill from the style's text colour and returns before any text is drawn.
        painter_.panel(rect, item.style.text_color, std::min(rect.width, rect.height) / 8);
        drawn_.push_back({Kind::panel, rect, "gui:box", {}, true, item.style.text_color.a});
        return;
    }
    // No return here: the button's words are painted over its panel by the text call below, under
    // the same path.
    if (item.kind == engine::GuiItem::Kind::button) {
        painter_.panel(rect, gui_button, std::min(rect.width, rect.height) / 4);
        drawn_.push_back({Kind::button, rect, "gui:" + item.text, {}, true, 1});
    }
    // A style size of zero or less means the default. Unlike canvas text, this size is not scaled.
    const float size = item.style.font_size > 0 ? static_cast<float>(item.style.font_size) : gui_default_font_size;
    text(item.text, rect, size, item.style.alignment, item.style.text_color,
         item.kind == engine::GuiItem::Kind::button ? "gui:" + item.text : std::string());
}

}  // namespace quarnel::render
