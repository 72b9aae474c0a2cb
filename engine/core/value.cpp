/*
 * Reads, compares and prints the variant inside Value. The kind name and the printer branch on the
 * variant's index, so their case numbers must follow the order of the alternatives declared in
 * value.h. Printing recurses through append for lists and maps, and values_match recurses through
 * lists.
 */
#include "engine/core/value.h"

#include <cmath>
#include <cstdio>

namespace engine {

// Whole numbers beyond 2^53 may be rounded by the conversion. With any other kind held, std::get
// throws std::bad_variant_access.
double Value::number() const {
    if (auto* i = std::get_if<std::int64_t>(&data)) return static_cast<double>(*i);
    return std::get<double>(data);
}

// A value that is not a map gives null, just like a missing key. The pointer refers into this
// value's own map, so it lasts no longer than that entry.
const Value* Value::find(const std::string& key) const {
    auto* m = std::get_if<ValueMap>(&data);
    if (!m) return nullptr;
    auto it = m->find(key);
    return it == m->end() ? nullptr : &it->second;
}

bool operator==(const Value& a, const Value& b) { return a.data == b.data; }

const char* Value::kind() const {
    switch (data.index()) {
        case 0:
            return "null";
        case 1:
            return "bool";
        case 2:
        case 3:
            return "number";
        case 4:
            return "string";
        case 5:
            return "list";
        default:
            return "object";
    }
}

static void append_quoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n')
            out += "\\n";
        else if (static_cast<unsigned char>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else
            out += c;
    }
    out += '"';
}

static void append(std::string& out, const Value& v) {
    switch (v.data.index()) {
        case 0:
            out += "null";
            break;
        case 1:
            out += std::get<bool>(v.data) ? "true" : "false";
            break;
        case 2:
            out += std::to_string(std::get<std::int64_t>(v.data));
            break;
        case 3: {
            char buf[32];
            // 2.0 prints as 2, so the text does not show whether a number was held as whole.
            std::snprintf(buf, sizeof buf, "%.9g", std::get<double>(v.data));
            out += buf;
            break;
        }
        case 4:
            append_quoted(out, v.string());
            break;
        case 5: {
            out += '[';
            bool first = true;
            for (const auto& e : v.list()) {
                if (!first) out += ", ";
                first = false;
                append(out, e);
            }
            out += ']';
            break;
        }
        default: {
            out += '{';
            bool first = true;
            for (const auto& [k, e] : v.map()) {
                if (!first) out += ", ";
                first = false;
                append_quoted(out, k);
                out += ": ";
                append(out, e);
            }
            out += '}';
        }
    }
}

std::string to_text(const Value& v) {
    std::string out;
    append(out, v);
    return out;
}

bool values_match(const Value& expected, const Value& actual) {
    // A whole-number field holds exactly what it holds: a balance off by one is off.
    if (const auto* held = std::get_if<std::int64_t>(&actual.data); held && expected.is_number()) {
        const auto* whole = std::get_if<std::int64_t>(&expected.data);
        return whole ? *whole == *held : expected.number() == static_cast<double>(*held);
    }
    // The margin grows with the expected value, not the actual one: 2000 allows 0.2 either way,
    // while 0.5 falls under the floor of 1 and allows 0.0001.
    if (expected.is_number() && actual.is_number()) {
        double a = expected.number(), b = actual.number();
        return std::fabs(a - b) <= 1e-4 * std::max(1.0, std::fabs(a));
    }
    if (expected.is_list() && actual.is_list()) {
        const auto &a = expected.list(), &b = actual.list();
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!values_match(a[i], b[i])) return false;
        return true;
    }
    // Maps end here, so the numbers inside them get no margin and must be held the same way: 1 and
    // 1.0 differ.
    return expected.data == actual.data;
}

}  // namespace engine
