/*
 * Turns the JSON text of an animation set into a checked, read-only AnimationSet. Reading a file
 * only loads its bytes and hands them to the parser, which builds an empty set and lets the reader
 * fill it. Names in the file become indices into the set's lists, so parameters and states must be
 * in place before the transitions that refer to them. The first fault throws a DataError, so a
 * partly filled set never reaches the caller.
 */
#include "engine/animation/animation_set.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/class_registry.h"
#include "engine/core/error.h"
#include "engine/core/json_text.h"

namespace engine {

using json = nlohmann::json;

namespace {

// Bounds of what a file may ask for: nothing the game plays comes near them,
// and beyond them a number is a mistake (or an attempt to flood the frame).
constexpr float shortest_state = 0.01f;  // seconds at speed 1
constexpr float longest_state = 3600;
constexpr float fastest_speed = 100;
constexpr float largest_number = 1e9f;  // any other number: motion, exit times, operands, defaults

// Without a format, to_chars writes the fewest digits that read back as the same float, so a
// message says 0.01 and not 0.0099999998. It writes no terminating zero; the returned pointer
// marks the end.
std::string shortest_text(float value) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace

// The words are those the file uses for "type", so messages about conditions speak the file's
// language.
const char* parameter_type_name(ParameterType type) {
    switch (type) {
        case ParameterType::boolean:
            return "bool";
        case ParameterType::integer:
            return "int";
        case ParameterType::real:
            return "float";
        case ParameterType::trigger:
            return "trigger";
    }
    return "?";
}

// Reads the JSON tree into an AnimationSet, naming the path of every fault
// ("states[1] \"Pop\".events[0].time").
class AnimationSetReader {
public:
    explicit AnimationSetReader(AnimationSet& set) : set_(set) {}

    void read(const json& root) {
        // "generated" is accepted here but not read.
        expect_object(root, "the top", {"generated", "parameters", "start", "states", "transitions"});
        if (const json* list = list_at(root, "parameters", "parameters"))
            for (std::size_t i = 0; i < list->size(); ++i) read_parameter((*list)[i], item("parameters", i));
        const json* states = list_at(root, "states", "states");
        // A missing list and an empty one both fail, so a set that was read has at least a state
        // 0.
        if (!states || states->empty()) fail("states", "an animation set needs at least one state");
        for (std::size_t i = 0; i < states->size(); ++i) read_state((*states)[i], item("states", i));
        // Resolved only now because the name is looked up among the states just read. Without
        // "start" the set keeps its initial value.
        if (root.contains("start")) set_.start_ = state_named(root["start"], "start");
        if (const json* list = list_at(root, "transitions", "transitions"))
            for (std::size_t i = 0; i < list->size(); ++i) read_transition((*list)[i], item("transitions", i));
    }

private:
    // Puts the source and the path before the fault, as in: walk.json: states[1] "Pop".speed: must
    // be from 0 to 100.
    [[noreturn]] void fail(const std::string& where, const std::string& what) const {
        throw DataError(set_.source_ + ": " + where + ": " + what);
    }

    static std::string item(const std::string& list, std::size_t index) {
        return list + "[" + std::to_string(index) + "]";
    }

    // Refusing unknown keys makes a misspelt optional key, such as "lenght", an error instead of a
    // silent default.
    void expect_object(const json& j, const std::string& where, std::initializer_list<const char*> keys) const {
        if (!j.is_object()) fail(where, "expected an object");
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; }))
                fail(where, "unknown key \"" + it.key() + "\"");
    }

    // Null means the list is absent, which most callers accept. The pointer leads into the JSON
    // tree and is good only while that tree lives.
    const json* list_at(const json& j, const char* key, const std::string& where) const {
        // The presence test must come first: operator[] on a const JSON object must not be given a
        // missing key.
        if (!j.contains(key)) return nullptr;
        if (!j[key].is_array()) fail(where, "expected a list");
        return &j[key];
    }

    // An optional text that is absent comes back empty. An empty string in the file passes even
    // when required, so callers that need a real name test for that themselves.
    std::string text(const json& j, const char* key, const std::string& where, bool required) const {
        if (!j.contains(key)) {
            if (required) fail(where, "\"" + std::string(key) + "\" is missing");
            return {};
        }
        if (!j[key].is_string()) fail(where + "." + key, "expected a string");
        return j[key].get<std::string>();
    }

    // The fallback is returned as given, without the range check; both bounds are inclusive.
    float number(const json& j, const char* key, const std::string& where, float fallback, float minimum,
                 float maximum = largest_number) const {
        if (!j.contains(key)) return fallback;
        if (!j[key].is_number()) fail(where + "." + key, "expected a number");
        const double v = j[key].get<double>();
        // Written as a negation so that NaN, which fails every comparison, is refused too. The
        // test is made in double, before narrowing: 0.01f widens to slightly less than 0.01, so a
        // length of exactly 0.01 in the file is accepted.
        if (!(v >= minimum && v <= maximum))
            fail(where + "." + key, "must be from " + shortest_text(minimum) + " to " + shortest_text(maximum));
        return static_cast<float>(v);
    }

    // For numbers that may be negative, limited to the same size on both sides of zero. The fault
    // is reported at the path given, as the caller may be reading a list item and not a key.
    double finite(const json& j, const std::string& where) const {
        if (!j.is_number()) fail(where, "expected a number");
        const double v = j.get<double>();
        if (!(std::abs(v) <= largest_number))
            fail(where, "must lie between -" + shortest_text(largest_number) + " and " + shortest_text(largest_number));
        return v;
    }

    bool flag(const json& j, const char* key, const std::string& where) const {
        if (!j.contains(key)) return false;
        if (!j[key].is_boolean()) fail(where + "." + key, "expected true or false");
        return j[key].get<bool>();
    }

    void read_parameter(const json& j, const std::string& where) {
        expect_object(j, where, {"name", "type", "default"});
        AnimatorParameter p;
        p.name = text(j, "name", where, true);
        if (p.name.empty()) fail(where + ".name", "must not be empty");
        // Parameters read earlier are already in the set, so this lookup finds duplicates. Unique
        // names matter because a condition is tied to the index of the first match.
        if (set_.find_parameter(p.name) >= 0) fail(where + ".name", "a second parameter \"" + p.name + "\"");
        std::string type = text(j, "type", where, true);
        if (type == "bool")
            p.type = ParameterType::boolean;
        else if (type == "int")
            p.type = ParameterType::integer;
        else if (type == "float")
            p.type = ParameterType::real;
        else if (type == "trigger")
            p.type = ParameterType::trigger;
        else
            fail(where + ".type", "expected bool, int, float or trigger, not \"" + type + "\"");
        if (j.contains("default")) {
            const json& d = j["default"];
            const std::string at = where + ".default";
            switch (p.type) {
                case ParameterType::boolean:
                    if (!d.is_boolean()) fail(at, "expected true or false");
                    p.flag = d.get<bool>();
                    break;
                case ParameterType::integer: {
                    // Unsigned values are tested as unsigned first: 18446744073709551615 read as a
                    // signed 64-bit number would turn into -1 and seem to fit. A number written as
                    // 1.0 is a float in the JSON tree and is refused.
                    const bool fits = d.is_number_unsigned()
                                          ? std::in_range<int>(d.get<std::uint64_t>())
                                          : d.is_number_integer() && std::in_range<int>(d.get<std::int64_t>());
                    if (!fits) fail(at, "expected a whole number of 32 bits");
                    // Whichever way it was stored, the value is now known to fit an int, so the
                    // signed read is exact.
                    p.integer = static_cast<int>(d.get<std::int64_t>());
                    break;
                }
                case ParameterType::real:
                    p.real = static_cast<float>(finite(d, at));
                    break;
                case ParameterType::trigger:
                    fail(at, "a trigger has no default");
            }
        }
        set_.parameters_.push_back(std::move(p));
    }

    void read_state(const json& j, const std::string& index) {
        // Tested separately because the key check waits until the name is known; from then on
        // messages can say states[1] "Pop" instead of only the index.
        if (!j.is_object()) fail(index, "expected an object");
        AnimationState s;
        s.name = text(j, "name", index, true);
        if (s.name.empty()) fail(index + ".name", "must not be empty");
        const std::string where = index + " \"" + s.name + "\"";
        expect_object(j, where, {"name", "tag", "length", "loop", "speed", "motion", "behaviours", "events"});
        if (set_.find_state(s.name) >= 0) fail(where, "a second state of that name");
        s.tag = text(j, "tag", where, false);
        // Read before the events, whose times are checked against it. A state that gives no length
        // lasts 1.
        s.length = number(j, "length", where, 1, shortest_state, longest_state);
        s.loop = flag(j, "loop", where);
        // Zero is allowed; a negative speed is not.
        s.speed = number(j, "speed", where, 1, 0, fastest_speed);
        if (j.contains("motion")) s.motion = vector(j["motion"], where + ".motion");
        if (const json* list = list_at(j, "behaviours", where + ".behaviours"))
            for (std::size_t i = 0; i < list->size(); ++i) {
                const std::string at = item(where + ".behaviours", i);
                if (!(*list)[i].is_string()) fail(at, "expected a class name");
                std::string name = (*list)[i].get<std::string>();
                // The registry is asked while the file is read, so component classes must be
                // registered before a set naming them is loaded. The same holds for the classes
                // and operations named by events.
                if (!ClassRegistry::global().find(name)) fail(at, "no component class \"" + name + "\"");
                s.behaviours.push_back(std::move(name));
            }
        if (const json* list = list_at(j, "events", where + ".events"))
            for (std::size_t i = 0; i < list->size(); ++i)
                s.events.push_back(read_event((*list)[i], item(where + ".events", i), s.length));
        // Events may be listed in any order but are kept by time. The stable sort leaves events of
        // equal time in file order: times 0.5, 0.2, 0.5 become 0.2, then the two at 0.5 as
        // written.
        std::stable_sort(s.events.begin(), s.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        set_.states_.push_back(std::move(s));
    }

    Vec3 vector(const json& j, const std::string& where) const {
        // Exactly three numbers are needed; a shorter list is not filled up with zeros. A bad
        // component is reported under the path of the whole vector.
        if (!j.is_array() || j.size() != 3) fail(where, "expected [x, y, z]");
        return {static_cast<float>(finite(j[0], where)), static_cast<float>(finite(j[1], where)),
                static_cast<float>(finite(j[2], where))};
    }

    AnimationEvent read_event(const json& j, const std::string& where, float length) const {
        expect_object(j, where, {"time", "call", "argument"});
        AnimationEvent e;
        e.time = number(j, "time", where, 0, 0);
        // A time equal to the length is still accepted, so an event can sit at the very end of its
        // state. An event without a time gets 0.
        if (e.time > length) fail(where + ".time", "lies after the end of the state");
        std::string call = text(j, "call", where, true);
        auto dot = call.find('.');
        // The split is at the first dot, and both sides must hold something: "Door.open" gives
        // "Door" and "open", while "open", ".open" and "Door." are refused.
        if (dot == std::string::npos || dot == 0 || dot + 1 == call.size())
            fail(where + ".call", "expected \"Class.operation\", not \"" + call + "\"");
        e.component = call.substr(0, dot);
        e.operation = call.substr(dot + 1);
        const ClassInfo* info = ClassRegistry::global().find(e.component);
        if (!info) fail(where + ".call", "no component class \"" + e.component + "\"");
        if (!info->find_operation(e.operation))
            fail(where + ".call", e.component + " has no operation \"" + e.operation + "\"");
        if (j.contains("argument")) e.argument = json_to_value(j["argument"]);
        return e;
    }

    // Turns a name into the index that transitions and the start state hold, so the states must
    // not be reordered afterwards.
    int state_named(const json& j, const std::string& where) const {
        if (!j.is_string()) fail(where, "expected a state name");
        int index = set_.find_state(j.get<std::string>());
        if (index < 0) fail(where, "no state \"" + j.get<std::string>() + "\"");
        return index;
    }

    void read_transition(const json& j, const std::string& where) {
        expect_object(j, where, {"from", "to", "exit_time", "conditions"});
        AnimationTransition t;
        if (!j.contains("from")) fail(where, "\"from\" is missing (a state or \"any\")");
        // "any" is tested before the state names and stored as -1, so a state that is itself
        // called "any" can't be singled out here, though "to" can still name it. A value that is
        // no string falls through to state_named, which refuses it.
        t.from = j["from"] == "any" ? -1 : state_named(j["from"], where + ".from");
        if (!j.contains("to")) fail(where, "\"to\" is missing");
        t.to = state_named(j["to"], where + ".to");
        if (j.contains("exit_time")) t.exit_time = number(j, "exit_time", where, 0, 0);
        if (const json* list = list_at(j, "conditions", where + ".conditions"))
            for (std::size_t i = 0; i < list->size(); ++i)
                t.conditions.push_back(read_condition((*list)[i], item(where + ".conditions", i)));
        // Without either, the transition would fire in every frame.
        if (t.conditions.empty() && !t.exit_time) fail(where, "needs conditions or an exit time");
        set_.transitions_.push_back(std::move(t));
    }

    // Turns {"parameter": "speed", "greater": 0.5} into the index of "speed", the mode greater and
    // the operand 0.5. The parameter's type decides which comparisons and operands are allowed.
    TransitionCondition read_condition(const json& j, const std::string& where) const {
        static constexpr std::pair<const char*, ConditionMode> modes[] = {
            {"equals", ConditionMode::equals},
            {"not_equals", ConditionMode::not_equals},
            {"greater", ConditionMode::greater},
            {"less", ConditionMode::less},
        };
        expect_object(j, where, {"parameter", "equals", "not_equals", "greater", "less"});
        TransitionCondition c;
        std::string name = text(j, "parameter", where, true);
        c.parameter = set_.find_parameter(name);
        if (c.parameter < 0) fail(where + ".parameter", "no parameter \"" + name + "\"");
        const ParameterType type = set_.parameters_[c.parameter].type;
        const char* key = nullptr;
        // The loop goes through all the modes instead of stopping at the first match, so that a
        // second comparison in the same condition is noticed and refused; two limits on one
        // parameter take two conditions.
        for (auto [k, mode] : modes)
            if (j.contains(k)) {
                if (key) fail(where, "give one comparison, not both \"" + std::string(key) + "\" and \"" + k + "\"");
                key = k;
                c.mode = mode;
            }
        const std::string kind = std::string(parameter_type_name(type)) + " \"" + name + "\"";
        // A trigger is named alone, so its condition goes back with the mode and operand at their
        // initial values.
        if (type == ParameterType::trigger) {
            if (key) fail(where, "the " + kind + " takes no comparison");
            return c;
        }
        if (!key) fail(where, "the " + kind + " needs a comparison: equals, not_equals, greater or less");
        const json& operand = j[key];
        if (type == ParameterType::boolean) {
            // Greater and less are refused for a bool.
            if (c.mode != ConditionMode::equals && c.mode != ConditionMode::not_equals)
                fail(where, "the " + kind + " compares with equals or not_equals");
            if (!operand.is_boolean()) fail(where + "." + key, "expected true or false");
            c.operand = operand.get<bool>();
        } else {
            // Integer parameters take this path too, so a fractional operand such as 2.5 is
            // accepted for them.
            c.operand = finite(operand, where + "." + key);
        }
        return c;
    }

    AnimationSet& set_;
};

std::shared_ptr<const AnimationSet> AnimationSet::parse(std::string_view text, std::string source) {
    // parse_json needs the source for its own messages, so this must run before the string is
    // moved into the set. The set in turn needs it before the reader starts, because fail puts it
    // into every message.
    const json root = parse_json(text, source);
    auto set = std::make_shared<AnimationSet>();
    set->source_ = std::move(source);
    AnimationSetReader(*set).read(root);
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::read(const std::filesystem::path& file) {
    // Binary mode hands the parser the bytes as they are on disk, without line end conversion. An
    // empty file goes on to parse as empty text, so only a failure to open is reported here.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw DataError(file.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

// A linear search by exact, case-sensitive name; -1 means there is none. The result is an index
// and not a pointer, so it stays right while the reader is still appending to the list.
int AnimationSet::find_parameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimationSet::find_state(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
