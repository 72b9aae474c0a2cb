/*
 * Turns scene values into numbers, vectors, colours and objects, and reports a mismatch by
 * throwing DataError. Numbers inside vectors and colour lists all go through decode_float, so the
 * same finiteness and range checks hold everywhere. The templates in the header build on these
 * functions.
 */
#include "engine/core/field_codecs.h"

#include <cstdlib>
#include <cxxabi.h>

namespace engine {

void field_type_error(const char* expected, const Value& got) {
    throw DataError(std::string("expected ") + expected + ", found " + to_text(got));
}

float decode_float(const Value& v) {
    if (!v.is_number()) field_type_error("a number", v);
    // Both checks run on the double, before it is narrowed.
    double d = v.number();
    if (!std::isfinite(d)) field_type_error("a finite number", v);
    // Beyond the largest float the conversion is undefined, not infinity.
    if (std::fabs(d) > std::numeric_limits<float>::max()) field_type_error("a number within the float range", v);
    return static_cast<float>(d);
}

Vec3 decode_vec3(const Value& v) {
    if (!v.is_list() || v.list().size() != 3) field_type_error("[x, y, z]", v);
    const auto& l = v.list();
    return {decode_float(l[0]), decode_float(l[1]), decode_float(l[2])};
}

Value encode_vec3(Vec3 v) { return ValueList{v.x, v.y, v.z}; }

Vec2 FieldCodec<Vec2>::decode(const Value& v, Resolver&) {
    if (!v.is_list() || v.list().size() != 2) field_type_error("[x, y]", v);
    return {decode_float(v.list()[0]), decode_float(v.list()[1])};
}

static float hex_byte(const std::string& s, std::size_t at) {
    // The caller has already checked the digits, so strtol cannot fail here. In "#ff8000" the pair
    // at 3 is "80", giving 128 / 255, about 0.502.
    return static_cast<float>(std::strtol(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f;
}

Color FieldCodec<Color>::decode(const Value& v, Resolver&) {
    if (v.is_string()) {
        const std::string& s = v.string();
        // The digit search starts at 1 to skip the '#'.
        bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                   s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) field_type_error("\"#rrggbb\" or \"#rrggbbaa\"", v);
        // Colours without an alpha part are opaque.
        return {hex_byte(s, 1), hex_byte(s, 3), hex_byte(s, 5), s.size() == 9 ? hex_byte(s, 7) : 1.0f};
    }
    if (!v.is_list() || (v.list().size() != 3 && v.list().size() != 4)) field_type_error("[r, g, b, a]", v);
    const auto& l = v.list();
    return {decode_float(l[0]), decode_float(l[1]), decode_float(l[2]), l.size() == 4 ? decode_float(l[3]) : 1.0f};
}

SceneObject* decode_object_id(const Value& v, Resolver& resolver) {
    if (!v.is_string()) field_type_error("an id", v);
    SceneObject* o = resolver.object(v.string());
    if (!o) throw DataError("no object with id '" + v.string() + "'");
    return o;
}

Value encode_object(const SceneObject* o) {
    if (!o) return {};
    return o->path();
}

// Prefers the registered scene name, so messages use the word scene authors write. Otherwise the
// C++ name is demangled and loses its leading "engine::", which is 8 characters long.
std::string type_name_of(const std::type_info& type) {
    if (const ClassInfo* info = ClassRegistry::global().find(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // The demangled buffer is allocated with malloc and belongs to the caller; freeing null is
    // harmless.
    std::free(demangled);
    if (out.rfind("engine::", 0) == 0) out = out.substr(8);
    return out;
}

}  // namespace engine
