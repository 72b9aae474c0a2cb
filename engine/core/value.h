// Value: a field value as scene data, scripts and the transcript see it.
// Numbers keep whether they were whole; lists hold vectors, colours and
// operation bindings; a string is text or the id of an object or component.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

struct Value {
    std::variant<std::monostate, bool, std::int64_t, double, std::string, ValueList, ValueMap> data;

    Value() = default;
    Value(bool b) : data(b) {}                      // NOLINT
    Value(int i) : data(std::int64_t{i}) {}         // NOLINT
    Value(std::int64_t i) : data(i) {}              // NOLINT
    Value(double d) : data(d) {}                    // NOLINT
    Value(float f) : data(double{f}) {}             // NOLINT
    Value(const char* s) : data(std::string(s)) {}  // NOLINT
    Value(std::string s) : data(std::move(s)) {}    // NOLINT
    Value(ValueList l) : data(std::move(l)) {}      // NOLINT
    Value(ValueMap m) : data(std::move(m)) {}       // NOLINT

    bool is_null() const { return std::holds_alternative<std::monostate>(data); }
    bool is_bool() const { return std::holds_alternative<bool>(data); }
    bool is_number() const {
        return std::holds_alternative<std::int64_t>(data) || std::holds_alternative<double>(data);
    }
    bool is_string() const { return std::holds_alternative<std::string>(data); }
    bool is_list() const { return std::holds_alternative<ValueList>(data); }
    bool is_map() const { return std::holds_alternative<ValueMap>(data); }

    double number() const;  // requires is_number()
    const std::string& string() const { return std::get<std::string>(data); }
    const ValueList& list() const { return std::get<ValueList>(data); }
    const ValueMap& map() const { return std::get<ValueMap>(data); }
    const Value* find(const std::string& key) const;  // in a map; null if absent

    const char* kind() const;  // "null", "bool", "number", ...
    friend bool operator==(const Value& a, const Value& b);
};

// JSON-like text, for the transcript and error messages.
std::string to_text(const Value& v);
// Loose equality for script expectations: real numbers within a small
// tolerance, whole-number fields exactly.
bool values_match(const Value& expected, const Value& actual);

}  // namespace engine
