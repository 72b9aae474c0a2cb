/*
 * Records each label, box and button as an item in drawing order, and settles a button's click
 * within the call that draws it. latch_input() empties the record for a new frame, the drawing
 * calls fill it, and after_gui() then ends a released press and drops unused queued clicks. The
 * pressed control's id outlasts the frame, which links a press to a later release.
 */
#include "engine/ui/gui.h"

#include <algorithm>

#include "engine/core/hash.h"
#include "engine/platform/screen.h"

namespace engine {

// The fallback is static because a reference to it is returned.
const GuiStyle& Gui::button_style() const {
    static const GuiStyle standard{0, Color{}, TextAnchor::middle_center};
    GuiSkin* s = skin();
    return s ? s->button : standard;
}

const GuiStyle& Gui::label_style() const {
    static const GuiStyle standard;
    GuiSkin* s = skin();
    return s ? s->label : standard;
}

void Gui::label(Rect rect, std::string_view text) { label(rect, text, label_style()); }

void Gui::label(Rect rect, std::string_view text, const GuiStyle& style) {
    drawn_.push_back({GuiItem::Kind::label, rect, kept_text(text), style});
}

void Gui::box(Rect rect, Color colour) { drawn_.push_back({GuiItem::Kind::box, rect, {}, {0, colour}}); }

bool Gui::button(Rect rect, std::string_view text) { return button(rect, text, button_style()); }

bool Gui::button(Rect rect, std::string_view text, const GuiStyle& style) {
    const Input& input = world_.input();
    std::uint64_t id = control_id(rect, text);
    bool inside = rect.contains(pointer());
    // A later button over an earlier one takes the press: it is drawn on top.
    if (input.pointer_button_down(0) && inside) {
        pressed_id_ = id;
        has_pressed_ = true;
    }
    // Where A lies under B, both are pressed in turn but B's id is stored last, so on release A
    // fails the comparison and B reports the click.
    bool pressed = input.pointer_button_up(0) && inside && has_pressed_ && pressed_id_ == id;
    if (auto queued = std::find(queued_clicks_.begin(), queued_clicks_.end(), text); queued != queued_clicks_.end()) {
        // One entry is used up per button, so a text queued twice needs two buttons drawn with it
        // in the frame.
        queued_clicks_.erase(queued);
        pressed = true;
    }
    drawn_.push_back({GuiItem::Kind::button, rect, kept_text(text), style, pressed});
    return pressed;
}

void Gui::click_next(std::string text) { queued_clicks_.push_back(std::move(text)); }

const GuiItem* Gui::find(std::string_view text) const {
    for (const auto& item : drawn_)
        if (item.text == text) return &item;
    return nullptr;
}

std::string Gui::kept_text(std::string_view text) {
    if (spare_texts_.empty()) return std::string(text);
    std::string kept = std::move(spare_texts_.back());
    spare_texts_.pop_back();
    kept.assign(text);
    return kept;
}

void Gui::latch_input() {
    // The strings are moved out before the clear, which would free their storage.
    for (GuiItem& item : drawn_) spare_texts_.push_back(std::move(item.text));
    drawn_.clear();
    skin_.reset();
}

void Gui::after_gui() {
    // This waits until the buttons have been drawn, since they need the flag in the release frame;
    // a release outside them ends the press as well.
    if (world_.input().pointer_button_up(0)) has_pressed_ = false;
    for (const auto& text : queued_clicks_) world_.log().warning("gui: no button \"" + text + "\" was drawn to click");
    queued_clicks_.clear();
}

// The rectangle and text name a control from one frame to the next.
std::uint64_t Gui::control_id(Rect rect, std::string_view text) {
    // A button whose rectangle or text changes between press and release gets another id and loses
    // the click.
    Fnv1a h;
    float corners[4] = {rect.x, rect.y, rect.width, rect.height};
    h.mix(corners, sizeof corners);
    h.mix(text);
    return h.value();
}

Vec2 Gui::pointer() const {
    Vec2 p = world_.input().pointer_position();
    // Input counts y upwards: on a screen 600 high, 450 becomes 150.
    return {p.x, static_cast<float>(world_.service<Screen>().height()) - p.y};
}

}  // namespace engine
