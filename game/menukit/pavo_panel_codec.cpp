/*
 * Reads a Pavo_Panel from scene data, writes it back, copies it into clones and labels its
 * references. each_member holds the one list of fields, and decode, encode, copy and bind each
 * walk it with a generic lambda that hands the field to the codec of its own type. A new field of
 * the struct therefore needs one row there, or all four pass over it.
 */
#include "game/menukit/pavo_panel_codec.h"

#include "game/menukit/pavo_floating.h"
#include "game/menukit/pavo_table.h"

using Panel = Pavo_Manager::Pavo_Panel;

namespace {

// One row per key: how it is read, written, copied into a clone and labelled.
template <class M>
struct Member {
    using type = M;
    const char* key;
    M Panel::*slot;
    const char* label;  // what a missing reference of it is called
};

template <class M>
using Codec = engine::FieldCodec<M>;

// Each row is a Member of its own type, so f must be generic; decltype(m)::type gives it the
// field's type back.
template <class F>
void each_member(F&& f) {
    f(Member<engine::Ref<engine::SceneObject>>{"vPanel", &Panel::vPanel, "Pavo_Panel.vPanel"});
    f(Member<std::string>{"vPanelIcon", &Panel::vPanelIcon, nullptr});
    f(Member<std::string>{"vName", &Panel::vName, nullptr});
    f(Member<engine::Ref<engine::SceneObject>>{"vIconObj", &Panel::vIconObj, "Pavo_Panel.vIconObj"});
    f(Member<std::vector<engine::Ref<Pavo_Floating>>>{"vFloatingMenu", &Panel::vFloatingMenu,
                                                      "Pavo_Panel.vFloatingMenu"});
    f(Member<std::vector<engine::Ref<Pavo_Table>>>{"vSubTableList", &Panel::vSubTableList, "Pavo_Panel.vSubTableList"});
}

}  // namespace

Panel engine::FieldCodec<Panel>::decode(const Value& v, Resolver& resolver) {
    if (!v.is_map()) field_type_error("an object with the keys of a Pavo_Panel", v);
    Panel panel;
    std::size_t known = 0;
    each_member([&](auto m) {
        const Value* item = v.find(m.key);
        // A key that is absent leaves the field at its default.
        if (!item) return;
        ++known;
        try {
            panel.*m.slot = Codec<typename decltype(m)::type>::decode(*item, resolver);
        } catch (const DataError& e) {
            // Puts the key in front of the inner message, so the error tells which field failed.
            throw DataError(std::string("key '") + m.key + "': " + e.what());
        }
    });
    // Every key found was counted, so equal numbers mean no foreign key. With 3 entries and one
    // misspelt, known is 2 and the search below names the stray.
    if (known != v.map().size())
        for (const auto& entry : v.map()) {
            bool found = false;
            each_member([&](auto m) { found = found || entry.first == m.key; });
            if (!found) throw DataError("a Pavo_Panel has no key '" + entry.first + "'");
        }
    return panel;
}

engine::Value engine::FieldCodec<Panel>::encode(const Panel& panel) {
    ValueMap out;
    each_member([&](auto m) { out.emplace(m.key, Codec<typename decltype(m)::type>::encode(panel.*m.slot)); });
    return out;
}

void engine::FieldCodec<Panel>::copy(Panel& dst, const Panel& src, const CloneMap& map) {
    each_member([&](auto m) {
        using M = typename decltype(m)::type;
        // Only a codec with its own copy gets the clone map; other fields are plainly assigned.
        if constexpr (requires { Codec<M>::copy(dst.*m.slot, src.*m.slot, map); })
            Codec<M>::copy(dst.*m.slot, src.*m.slot, map);
        else
            dst.*m.slot = src.*m.slot;
    });
}

void engine::FieldCodec<Panel>::bind(Panel& panel, const char*) {
    each_member([&](auto m) {
        using M = typename decltype(m)::type;
        // Fields whose codec has no bind are skipped.
        if constexpr (requires { Codec<M>::bind(panel.*m.slot, ""); }) Codec<M>::bind(panel.*m.slot, m.label);
    });
}
