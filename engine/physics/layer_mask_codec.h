// Scene data writes a layer mask as a list of layer numbers ([0, 10, 13]) or as
// the whole bit mask (-1 for every layer).
#pragma once

#include "engine/core/field_codecs.h"
#include "engine/physics/layers.h"

namespace engine {

template <>
struct FieldCodec<LayerMask> {
    static std::string type_name() { return "layer mask"; }
    static LayerMask decode(const Value& v, Resolver&);
    static Value encode(LayerMask m);
};

}  // namespace engine
