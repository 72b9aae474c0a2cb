/*
 * Walks the loaded scenes depth first and writes a line per live object, followed by an indented
 * line per live component, then hashes that same text. Objects recurse through their children and
 * values through lists and maps, with floating-point numbers ending up in one rounding helper. The
 * order of scenes, roots, components, fields and children is part of the result, so reordering
 * them changes the hash.
 */
#include "app/world_state.h"

#include <cmath>
#include <cstdio>

#include "engine/core/class_registry.h"
#include "engine/core/hash.h"
#include "engine/core/scene.h"

namespace quarnel {

namespace {

// Rounded to 1e-4 so that the last bits of a float do not count.
void append_number(std::string& out, double v) {
    // Infinities and NaN have no integer for llround to return, so they are spelled out; the sign
    // of a NaN is dropped.
    if (!std::isfinite(v)) {
        out += std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
        return;
    }
    // 1.23456 becomes 12346, and -0.00001 becomes plain 0, because the integer has no negative
    // zero.
    out += std::to_string(std::llround(v * 1e4));
}

void append_value(std::string& out, const engine::Value& v) {
    // Doubles are caught before the to_text fallback, and the recursion below does the same for
    // those nested in lists and maps.
    if (std::holds_alternative<double>(v.data)) return append_number(out, v.number());
    if (v.is_list()) {
        out += '[';
        for (const auto& e : v.list()) {
            append_value(out, e);
            out += ',';
        }
        out += ']';
        return;
    }
    if (v.is_map()) {
        out += '{';
        for (const auto& [key, e] : v.map()) {
            out += key + ':';
            append_value(out, e);
            out += ',';
        }
        out += '}';
        return;
    }
    out += engine::to_text(v);
}

void append_vec3(std::string& out, engine::Vec3 v) {
    for (float c : {v.x, v.y, v.z}) {
        out += ' ';
        append_number(out, c);
    }
}

void append_object(std::string& out, const engine::SceneObject& o) {
    // Returning here leaves out the whole subtree, not just this object.
    if (o.destroyed()) return;
    out += o.path() + (o.active_self() ? " on" : " off");
    const engine::Transform& t = o.transform();
    append_vec3(out, t.local_position());
    // q and -q are the same rotation.
    engine::Quat q = t.local_rotation();
    // With y 0.7071 and w -0.7071 the sign is -1, giving 0 -7071 0 7071, the same text as the
    // negated quaternion.
    float sign = q.w < 0 ? -1.0f : 1.0f;
    append_vec3(out, {q.x * sign, q.y * sign, q.z * sign});
    out += ' ';
    append_number(out, q.w * sign);
    append_vec3(out, t.local_scale());
    out += '\n';
    for (const auto& c : o.components()) {
        if (c->destroyed()) continue;
        out += "  " + c->class_name() + (c->enabled() ? " on" : " off");
        // A component without class info still contributes its name and enabled flag.
        if (const engine::ClassInfo* info = c->class_info())
            for (const auto& f : info->fields) {
                out += ' ' + f.name + '=';
                append_value(out, f.get(*c));
            }
        out += '\n';
    }
    for (const auto& child : o.children()) append_object(out, *child);
}

}  // namespace

std::string world_state_text(const engine::World& world) {
    std::string out;
    for (const engine::Scene* scene : world.loaded_scenes()) {
        out += "scene " + scene->name() + '\n';
        for (const auto& root : scene->roots()) append_object(out, *root);
    }
    return out;
}

std::uint64_t world_state_hash(const engine::World& world) {
    engine::Fnv1a h;
    h.mix(world_state_text(world));
    return h.value();
}

std::string hash_hex(std::uint64_t hash) {
    // Sixteen digits and the terminator; %016llx pads with zeros, so 255 gives 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

}  // namespace quarnel
