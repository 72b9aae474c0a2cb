// How field values of each C++ type are read from scene data, written back as
// values, and copied into clones. Specialise FieldCodec for a new field type;
// give an enum readable names by specialising EnumNames.
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/class_registry.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/value.h"

namespace engine {

// The primary template is declared but not defined, so a field of an unsupported type fails to
// compile. Each codec has type_name, decode and encode; copy and bind are optional and exist only
// where plain assignment is not enough. Enable lets a specialisation cover a whole family of
// types, such as integers or enums.
template <class T, class Enable = void>
struct FieldCodec;

// Since this never returns, decoders can end with a call to it and need no return value after it.
[[noreturn]] void field_type_error(const char* expected, const Value& got);
float decode_float(const Value& v);
Vec3 decode_vec3(const Value& v);
Value encode_vec3(Vec3 v);
// Throws DataError when the value is not a string or the id is unknown, so the result is never
// null.
SceneObject* decode_object_id(const Value& v, Resolver& resolver);
Value encode_object(const SceneObject* o);
std::string type_name_of(const std::type_info& type);

template <>
struct FieldCodec<bool> {
    static std::string type_name() { return "bool"; }
    static bool decode(const Value& v, Resolver&) {
        if (v.is_bool()) return std::get<bool>(v.data);
        // Accepts 0 and 1 as well; 2 or 0.5 is refused rather than taken as true.
        if (v.is_number() && (v.number() == 0 || v.number() == 1)) return v.number() != 0;
        field_type_error("true or false", v);
    }
    static Value encode(bool b) { return b; }
};

// A whole number that T holds, else DataError saying what was expected. A
// double is compared before it is converted: converting one that T cannot
// hold is undefined.
template <std::integral T>
T decode_whole(const Value& v, const char* expected = "a whole number") {
    // An integer that does not fit T falls past the branches to the range message below, as does a
    // whole double out of range. A fraction, NaN or a value that is not a number gets the plain
    // message instead.
    if (const auto* whole = std::get_if<std::int64_t>(&v.data)) {
        if (std::in_range<T>(*whole)) return static_cast<T>(*whole);
    } else if (const auto* d = std::get_if<double>(&v.data); d && *d == std::trunc(*d)) {
        // One past the largest T, as a power of two that a double holds exactly. For a 32-bit int,
        // digits is 31 and end is 2147483648, so 2147483647.0 passes and 2147483648.0 does not.
        // Comparing with max() would go wrong for 64-bit types, whose maximum rounds up when made
        // a double.
        const double end = std::ldexp(1.0, std::numeric_limits<T>::digits);
        if (*d >= (std::is_signed_v<T> ? -end : 0.0) && *d < end) return static_cast<T>(*d);
    } else {
        field_type_error(expected, v);
    }
    // For an 8-bit unsigned field, -1 is answered with "expected a whole number from 0 to 255,
    // found -1".
    const std::string range = std::string(expected) + " from " + std::to_string(std::numeric_limits<T>::min()) +
                              " to " + std::to_string(std::numeric_limits<T>::max());
    field_type_error(range.c_str(), v);
}

// bool is an integral type too, so it is excluded here to leave its own codec the only match.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    // The name tells only the width: every integer of four bytes or fewer reads "int", signed or
    // not.
    static std::string type_name() { return sizeof(T) > 4 ? "int64" : "int"; }
    static T decode(const Value& v, Resolver&) { return decode_whole<T>(v); }
    static Value encode(T i) { return static_cast<std::int64_t>(i); }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string type_name() { return "float"; }
    // A double field also passes through float, so it takes on float precision and range.
    static T decode(const Value& v, Resolver&) { return static_cast<T>(decode_float(v)); }
    static Value encode(T f) { return static_cast<double>(f); }
};

template <>
struct FieldCodec<std::string> {
    static std::string type_name() { return "string"; }
    static std::string decode(const Value& v, Resolver&) {
        if (!v.is_string()) field_type_error("a string", v);
        return v.string();
    }
    static Value encode(const std::string& s) { return s; }
};

template <>
struct FieldCodec<Vec3> {
    static std::string type_name() { return "vec3"; }
    static Vec3 decode(const Value& v, Resolver&) { return decode_vec3(v); }
    static Value encode(Vec3 v) { return encode_vec3(v); }
};

template <>
struct FieldCodec<Vec2> {
    static std::string type_name() { return "vec2"; }
    static Vec2 decode(const Value& v, Resolver&);
    static Value encode(Vec2 v) { return ValueList{v.x, v.y}; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldCodec<Quat> {
    static std::string type_name() { return "rotation"; }
    // The three angles are checked as a plain vec3 before the rotation is built.
    static Quat decode(const Value& v, Resolver&) { return Quat::euler(decode_vec3(v)); }
    static Value encode(Quat q) { return encode_vec3(q.euler_angles()); }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
    static std::string type_name() { return "color"; }
    static Color decode(const Value& v, Resolver&);
    static Value encode(Color c) { return ValueList{c.r, c.g, c.b, c.a}; }
};

// Left undefined on purpose of the concept below: an enum counts as named only once a
// specialisation supplies names.
template <class E>
struct EnumNames;  // static constexpr std::array<std::pair<E, const char*>, N> names{...};

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::names;
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static std::string type_name() {
        if constexpr (NamedEnum<E>) {
            // Names are joined by spaces, as in "one of red green". The same text serves as the
            // expectation in decode errors.
            std::string out = "one of";
            for (auto& [value, name] : EnumNames<E>::names) out += std::string(" ") + name;
            return out;
        } else {
            return "int";
        }
    }
    static E decode(const Value& v, Resolver&) {
        if constexpr (NamedEnum<E>) {
            // A string has to match a name exactly; it is never parsed as a number.
            if (v.is_string()) {
                for (auto& [value, name] : EnumNames<E>::names)
                    if (v.string() == name) return value;
                field_type_error(type_name().c_str(), v);
            }
        }
        // Read as the underlying type, so the range is checked before the cast to the enum.
        const auto number = decode_whole<std::underlying_type_t<E>>(v, type_name().c_str());
        if constexpr (NamedEnum<E>) {
            // With names, a number must equal a listed value: if the names cover 0 and 2, then 1
            // is refused. Without names, whatever fits the underlying type is accepted.
            for (auto& [value, name] : EnumNames<E>::names)
                if (static_cast<std::underlying_type_t<E>>(value) == number) return value;
            field_type_error(type_name().c_str(), v);
        }
        return static_cast<E>(number);
    }
    static Value encode(E e) {
        if constexpr (NamedEnum<E>) {
            // Writes the first name listed for the value, which decode reads back to the same
            // value.
            for (auto& [value, name] : EnumNames<E>::names)
                if (value == e) return name;
        }
        return static_cast<std::int64_t>(e);
    }
};

// References are stored as ids in scene data and as pointers in memory. This codec supplies copy
// and bind because a cloned reference may need a new target, and a reference carries a label for
// its errors.
template <class T>
struct FieldCodec<Ref<T>> {
    static std::string type_name() {
        if constexpr (Ref<T>::is_object)
            return "object";
        else
            return "ref " + type_name_of(typeid(T));
    }
    static Ref<T> decode(const Value& v, Resolver& resolver) {
        Ref<T> out;
        // Null is a valid value and gives an empty reference, unlike an id that finds nothing,
        // which throws.
        if (v.is_null()) return out;
        if constexpr (Ref<T>::is_object) {
            out = decode_object_id(v, resolver);
        } else {
            if (!v.is_string()) field_type_error("an id", v);
            // The id is tried as a component first. When it names one, that component must be a T,
            // and its object is not searched for another.
            if (Behaviour* c = resolver.component(v.string())) {
                T* t = dynamic_cast<T*>(c);
                if (!t)
                    throw DataError("component '" + v.string() + "' is a " + c->class_name() + ", not a " +
                                    type_name_of(typeid(T)));
                out = t;
                return out;
            }
            // No component has the id, so it is taken as an object's id and the object is asked
            // for its T.
            SceneObject* o = decode_object_id(v, resolver);
            T* t = o->get_component<T>();
            if (!t) throw DataError("object '" + v.string() + "' has no " + type_name_of(typeid(T)));
            out = t;
        }
        return out;
    }
    static Value encode(const Ref<T>& r) {
        if constexpr (Ref<T>::is_object) {
            return encode_object(r.try_get());
        } else {
            // A component is written as the path of its object, so the text does not say which
            // component was meant. try_get lets an empty reference become null.
            T* t = r.try_get();
            return encode_object(t ? &t->object() : nullptr);
        }
    }
    static void copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
        if constexpr (Ref<T>::is_object) {
            dst = map.object(src.try_get());
        } else {
            T* t = src.try_get();
            // The cast down is valid because the map returns either the component itself or its
            // clone, which has the same class.
            dst = t ? static_cast<T*>(map.component(t)) : nullptr;
        }
    }
    static void bind(Ref<T>& r, const char* label) { r.set_label(label); }
};

// Works for nested types too, since each operation hands the items to the codec of T. A list of
// lists of references is therefore copied and labelled down to the last reference.
template <class T>
struct FieldCodec<std::vector<T>> {
    using Item = FieldCodec<T>;
    static std::string type_name() { return "list of " + Item::type_name(); }
    static std::vector<T> decode(const Value& v, Resolver& resolver) {
        if (!v.is_list()) field_type_error("a list", v);
        std::vector<T> out;
        std::size_t i = 0;
        for (const auto& e : v.list()) {
            // Adds the index, counted from 0, and rethrows. Nested containers each add their part,
            // giving messages such as "item 2: item 0: expected a number, found ...".
            try {
                out.push_back(Item::decode(e, resolver));
            } catch (const DataError& err) {
                throw DataError("item " + std::to_string(i) + ": " + err.what());
            }
            ++i;
        }
        return out;
    }
    static Value encode(const std::vector<T>& items) {
        ValueList out;
        for (const auto& e : items) out.push_back(Item::encode(e));
        return out;
    }
    // Items are copied one by one: assigning the whole vector would leave a clone's references
    // pointing into the original tree.
    static void copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        dst.resize(src.size());
        for (std::size_t i = 0; i < src.size(); ++i) copy_field(dst[i], src[i], map);
    }
    static void bind(std::vector<T>& items, const char* label) {
        // All items share the field's label, so a reference error names the field and not the
        // index.
        for (auto& e : items) bind_field(e, label);
    }

    template <class U>
    static void copy_field(U& d, const U& s, const CloneMap& map) {
        // Decided at compile time: codecs with a copy of their own remap references through the
        // map, and other values are assigned.
        if constexpr (requires { FieldCodec<U>::copy(d, s, map); })
            FieldCodec<U>::copy(d, s, map);
        else
            d = s;
    }
    template <class U>
    static void bind_field(U& e, const char* label) {
        // Types without a bind hold no references to label, and for them this compiles to nothing.
        if constexpr (requires { FieldCodec<U>::bind(e, label); }) FieldCodec<U>::bind(e, label);
    }
};

// A map from names to values, written as a JSON object.
template <class T>
struct FieldCodec<std::map<std::string, T>> {
    using Item = FieldCodec<T>;
    static std::string type_name() { return "map of " + Item::type_name(); }
    static std::map<std::string, T> decode(const Value& v, Resolver& resolver) {
        if (!v.is_map()) field_type_error("an object", v);
        std::map<std::string, T> out;
        for (const auto& [key, e] : v.map()) {
            // Prefixes the failing key, so the message leads to the bad entry.
            try {
                out.emplace(key, Item::decode(e, resolver));
            } catch (const DataError& err) {
                throw DataError("key '" + key + "': " + err.what());
            }
        }
        return out;
    }
    static Value encode(const std::map<std::string, T>& items) {
        ValueMap out;
        for (const auto& [key, e] : items) out.emplace(key, Item::encode(e));
        return out;
    }
    static void copy(std::map<std::string, T>& dst, const std::map<std::string, T>& src, const CloneMap& map) {
        // Entries already in dst whose names are missing from src must not survive the copy.
        dst.clear();
        // dst[key] creates a default value that is then filled in, so T must be default
        // constructible. The list codec's helper is borrowed because it handles a single item of
        // whatever type.
        for (const auto& [key, e] : src) FieldCodec<std::vector<T>>::copy_field(dst[key], e, map);
    }
    static void bind(std::map<std::string, T>& items, const char* label) {
        // Only the values are labelled; the keys are plain strings.
        for (auto& [key, e] : items) FieldCodec<std::vector<T>>::bind_field(e, label);
    }
};

}  // namespace engine
