/*
 * Lets scene data describe a GUI skin: the registration exposes the two styles as fields, and the
 * codec converts each style between a map and a GuiStyle, leaving colour and alignment to their
 * own codecs.
 */
#include <set>

#include "engine/core/registration.h"
#include "engine/ui/gui.h"

namespace engine {

static const Registration<GuiSkin> registration("GuiSkin", [](auto& c) {
    c.field("button", &GuiSkin::button);
    c.field("label", &GuiSkin::label);
});

// { "font_size": 20, "text_color": [1, 1, 1], "alignment": "middle_center" }; keys
// left out take the plain style's values (default size, white, upper left).
GuiStyle FieldCodec<GuiStyle>::decode(const Value& v, Resolver& resolver) {
    if (!v.is_map()) field_type_error("a style {\"font_size\", \"text_color\", \"alignment\"}", v);
    static const std::set<std::string> keys = {"font_size", "text_color", "alignment"};
    // An unknown key is refused rather than skipped, so a misspelt "fontsize" raises an error
    // instead of quietly leaving the default size.
    for (const auto& [key, value] : v.map())
        if (!keys.count(key)) throw DataError("unknown style key \"" + key + "\"");
    GuiStyle s;
    if (const Value* f = v.find("font_size")) s.font_size = FieldCodec<int>::decode(*f, resolver);
    if (const Value* c = v.find("text_color")) s.text_color = FieldCodec<Color>::decode(*c, resolver);
    if (const Value* a = v.find("alignment")) s.alignment = FieldCodec<TextAnchor>::decode(*a, resolver);
    return s;
}

Value FieldCodec<GuiStyle>::encode(const GuiStyle& s) {
    // The three keys are written even when they hold plain values, so the map doesn't lean on the
    // defaults in decode().
    return ValueMap{{"font_size", s.font_size},
                    {"text_color", FieldCodec<Color>::encode(s.text_color)},
                    {"alignment", FieldCodec<TextAnchor>::encode(s.alignment)}};
}

}  // namespace engine
