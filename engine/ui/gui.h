// The immediate-mode GUI: labels, buttons and backing boxes drawn from on_gui
// each frame.
//
//   void scene1::on_gui() {
//       auto& g = engine::gui(world());
//       g.set_skin(skin.get());
//       if (g.button({x, y, w, h}, "Load 2nd level")) ...
//   }
//
// Rectangles are in screen pixels from the upper-left corner, y down. A button
// reports true in the frame the primary pointer button is released inside its
// rectangle after it was pressed inside it. Everything drawn in a frame is
// kept until the next frame begins, for scripts, the window and tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/field_codecs.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct GuiStyle {
    int font_size = 0;  // 0: the default size
    Color text_color;
    TextAnchor alignment = TextAnchor::upper_left;
};

// A skin: the styles of buttons and labels, referenced by components' fields.
class GuiSkin : public Behaviour {
public:
    GuiStyle button{0, Color{}, TextAnchor::middle_center};
    GuiStyle label;
};

struct GuiItem {
    enum class Kind { label, button, box };  // a box fills its rect with style.text_color
    Kind kind;
    Rect rect;
    std::string text;
    GuiStyle style;
    bool pressed = false;  // a button that reported true
};

class Gui : public Service {
public:
    explicit Gui(World& world) : world_(world) {}

    // The skin whose styles label() and button() use without a style; none
    // (the default styles) at the start of every frame.
    void set_skin(GuiSkin* skin) { skin_ = skin; }
    GuiSkin* skin() const { return skin_.try_get(); }
    const GuiStyle& button_style() const;
    const GuiStyle& label_style() const;

    void label(Rect rect, std::string_view text);
    void label(Rect rect, std::string_view text, const GuiStyle& style);
    // A filled rectangle, under what is drawn after it.
    void box(Rect rect, Color colour);
    bool button(Rect rect, std::string_view text);
    bool button(Rect rect, std::string_view text, const GuiStyle& style);

    // The next button drawn with this text reports pressed once, as if the
    // player had clicked it (scripts).
    void click_next(std::string text);

    // What was drawn in the latest frame, in drawing order.
    const std::vector<GuiItem>& drawn() const { return drawn_; }
    const GuiItem* find(std::string_view text) const;

    void latch_input() override;
    void after_gui() override;

private:
    static std::uint64_t control_id(Rect rect, std::string_view text);
    // The text of a new item, in the storage of one from the frame before.
    std::string kept_text(std::string_view text);
    Vec2 pointer() const;  // in GUI coordinates

    World& world_;
    Ref<GuiSkin> skin_;
    std::vector<GuiItem> drawn_;
    std::vector<std::string> spare_texts_;  // kept for their storage, so a steady frame allocates nothing
    std::vector<std::string> queued_clicks_;
    std::uint64_t pressed_id_ = 0;
    bool has_pressed_ = false;
};

inline Gui& gui(World& world) { return world.service<Gui>(); }

template <>
struct FieldCodec<GuiStyle> {
    static std::string type_name() { return "gui style"; }
    static GuiStyle decode(const Value& v, Resolver& resolver);
    static Value encode(const GuiStyle& s);
};

}  // namespace engine
