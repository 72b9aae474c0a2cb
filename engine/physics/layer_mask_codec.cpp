/*
 * Reads a layer mask from either of its written forms but writes only the list, in ascending
 * order. A mask read as -1 therefore comes back as all 32 layer numbers, with the same meaning.
 */
#include "engine/physics/layer_mask_codec.h"

namespace engine {

LayerMask FieldCodec<LayerMask>::decode(const Value& v, Resolver&) {
    if (v.is_list()) {
        LayerMask out;
        for (const Value& item : v.list()) {
            const int layer = decode_whole<int>(item, "a layer number from 0 to 31");
            // LayerMask::bit turns a layer out of range into no bits, so without this test a wrong
            // number would vanish silently.
            if (layer < 0 || layer >= layer_count) field_type_error("a layer number from 0 to 31", item);
            // [0, 10] gives 1 + 1024 = 1025. Repeated layers change nothing, and an empty list
            // gives an empty mask.
            out.bits |= LayerMask::bit(layer);
        }
        return out;
    }
    if (v.is_number() && v.number() == -1) return LayerMask::all();
    // The range is tested before the casts, since converting a double that does not fit is
    // undefined. The trip through a whole number then rejects fractions such as 2.5.
    if (!v.is_number() || v.number() < 0 || v.number() > 4294967295.0 ||
        v.number() != static_cast<double>(static_cast<std::int64_t>(v.number())))
        field_type_error("a list of layers, a bit mask or -1", v);
    return {static_cast<std::uint32_t>(v.number())};
}

Value FieldCodec<LayerMask>::encode(LayerMask m) {
    ValueList layers;
    for (int layer = 0; layer < layer_count; ++layer)
        if (m.contains(layer)) layers.emplace_back(static_cast<std::int64_t>(layer));
    return layers;
}

}  // namespace engine
