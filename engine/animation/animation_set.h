// An animation set: the controller asset an Animator runs. It is read from
// "<content>/animations/<name>.json":
//
//   { "parameters": [ { "name": "play", "type": "trigger" },
//                     { "name": "fit", "type": "int", "default": 0 },
//                     { "name": "Show", "type": "bool" },
//                     { "name": "HorseFloat", "type": "float", "default": 0.5 } ],
//     "start": "Idle",
//     "states": [ { "name": "Idle", "tag": "Idle", "length": 1.0, "loop": true,
//                   "speed": 1, "motion": [0, 0, 1.5],
//                   "behaviours": ["BlendIdle"],
//                   "events": [ { "time": 0.5, "call": "Money_gem_plus.Plus_gem" } ] } ],
//     "transitions": [ { "from": "Idle", "to": "Pop", "exit_time": 0.9,
//                        "conditions": [ { "parameter": "play" },
//                                        { "parameter": "Show", "equals": true },
//                                        { "parameter": "fit", "greater": 2 } ] } ] }
//
// "start" defaults to the first state. "from": "any" is a transition from any
// state. A condition on a trigger names the parameter alone and consumes the
// trigger when its transition fires; bools compare with "equals"; ints and
// floats with "equals", "not_equals", "greater" or "less". "exit_time" is the
// normalized time the state must have reached first. "motion" is the root
// motion of the state, in units per second along the object's own axes.
// A state lasts from 0.01 to 3600 seconds at a speed from 0 to 100; every
// other number lies within +-1e9.
// Transitions are instant: there is no blending between states. A file may
// begin with a "generated" key saying how it was made; it is not read.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/value.h"

namespace engine {

enum class ParameterType { boolean, integer, real, trigger };
const char* parameter_type_name(ParameterType type);  // "bool", "int", "float", "trigger"

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::real;
    bool flag = false;  // bool and trigger
    int integer = 0;
    float real = 0;
};

struct AnimationEvent {
    float time = 0;         // seconds into the state, before speed
    std::string component;  // class name of a component on the animator's object
    std::string operation;  // a registered operation of that class
    std::optional<Value> argument;
};

struct AnimationState {
    std::string name;
    std::string tag;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    float speed = 1;
    Vec3 motion;                          // root motion, units per second in the object's own axes
    std::vector<std::string> behaviours;  // registered classes of state behaviours
    std::vector<AnimationEvent> events;   // ordered by time
};

enum class ConditionMode { is_set, equals, not_equals, greater, less };

struct TransitionCondition {
    int parameter = 0;  // index into AnimationSet::parameters
    ConditionMode mode = ConditionMode::is_set;
    Value operand;  // bool for bools, a number for ints and floats
};

struct AnimationTransition {
    int from = -1;  // state index; -1 is any state
    int to = 0;
    std::optional<float> exit_time;  // normalized time
    std::vector<TransitionCondition> conditions;
};

class AnimationSet {
public:
    // Throws DataError naming `source` and where in it the fault is.
    static std::shared_ptr<const AnimationSet> parse(std::string_view json, std::string source);
    static std::shared_ptr<const AnimationSet> read(const std::filesystem::path& file);

    const std::string& source() const { return source_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimationState>& states() const { return states_; }
    const std::vector<AnimationTransition>& transitions() const { return transitions_; }
    int start_state() const { return start_; }

    int find_parameter(std::string_view name) const;  // -1 when absent
    int find_state(std::string_view name) const;      // -1 when absent

private:
    friend class AnimationSetReader;
    std::string source_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimationState> states_;
    std::vector<AnimationTransition> transitions_;
    int start_ = 0;
};

}  // namespace engine
