// Scene data of a page of the sliding menu, written as a JSON object:
//
//   { "vPanel": "page1", "vPanelIcon": "icon_shop", "vName": "Shop",
//     "vFloatingMenu": ["header"], "vSubTableList": ["list1"] }
//
// Every key may be left out; a key the page does not have is an error.
#pragma once

#include "engine/core/field_codecs.h"
#include "game/menukit/pavo_manager.h"

template <>
struct engine::FieldCodec<Pavo_Manager::Pavo_Panel> {
    static std::string type_name() { return "Pavo_Panel"; }
    static Pavo_Manager::Pavo_Panel decode(const Value& v, Resolver& resolver);
    static Value encode(const Pavo_Manager::Pavo_Panel& panel);
    static void copy(Pavo_Manager::Pavo_Panel& dst, const Pavo_Manager::Pavo_Panel& src, const CloneMap& map);
    static void bind(Pavo_Manager::Pavo_Panel& panel, const char* label);
};
