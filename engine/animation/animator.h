// Animator: runs an animation set on its object. Every frame, on the game
// clock, it advances the current state, fires the state's animation events
// (once per repetition of a looping state, and at most once a frame), applies
// the state's root motion, then takes at most one transition whose conditions
// hold. A disabled animator stands still and keeps its parameters; one whose
// object was deactivated starts again when the object is active again: the
// current state exits, the parameters take their defaults and the start state
// enters at time 0.
//
// State behaviours: for every class a state lists, the animator adds one
// disabled component of that class to its object (disabled, so it runs no
// frame hooks) and calls its on_state_enter/on_state_exit. Copies of them in a
// clone of the object are taken over by the clone's animator.
//
// Parameters are reached by name. Reading one that the set does not have gives
// the default and writes one log line; so does writing one.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_set.h"
#include "engine/core/behaviour.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;  // empty when the animator has no animation set
    std::string tag;
    float normalized_time = 0;  // counts repetitions: 2.5 is half-way through the third
    float length = 0;           // seconds of one repetition at speed 1
    bool loop = false;

    bool is_tag(std::string_view t) const { return !name.empty() && tag == t; }
    bool is_name(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator : public Behaviour {
public:
    // Fields the scene sets.
    std::string controller;  // the animation set's name; empty: none
    bool apply_root_motion = true;
    // Humanoid bones: bone name ("LeftHand", "RightHand") to a path of child
    // names below this object ("Hips/Spine/Arm_L/Hand_L").
    std::map<std::string, std::string> bones;

    // Replaces the animation set: the current state exits, parameters take the
    // new set's defaults and the new start state enters. Empty removes it; the
    // set already running is left as it is.
    void set_controller(const std::string& name);
    bool has_controller() const { return set_ != nullptr; }
    const AnimationSet* animation_set() const { return set_.get(); }

    void set_bool(std::string_view name, bool value);
    void set_int(std::string_view name, int value);
    void set_float(std::string_view name, float value);
    void set_trigger(std::string_view name);
    void reset_trigger(std::string_view name);
    bool get_bool(std::string_view name) const;  // bools and triggers
    int get_int(std::string_view name) const;
    float get_float(std::string_view name) const;
    bool has_parameter(std::string_view name) const;

    // Layer 0 is the only layer.
    AnimatorStateInfo current_state(int layer = 0) const;
    // The bone's object, or null when the map has no such bone or its path
    // leads nowhere.
    SceneObject* bone(std::string_view name) const;
    // The state behaviours the animator made for a state, in listed order.
    std::vector<Behaviour*> state_behaviours(std::string_view state) const;

    void on_wake() override;
    void on_enable() override;
    void on_disable() override;
    void on_frame() override;
    void on_destroy() override;

private:
    using StateBehaviours = std::vector<Ref<Behaviour>>;

    void load(const std::string& name);
    void rewind();
    void build_state_behaviours(const std::vector<Behaviour*>& retiring);
    Behaviour* take_over(const ClassInfo& info, const std::vector<Behaviour*>& taken) const;
    std::vector<Behaviour*> all_state_behaviours() const;
    bool enter(int state);
    bool exit_current();
    bool run_state_hooks(bool entering);
    bool advance(float seconds);
    bool fire_events(const AnimationState& state, double from, double to);
    bool call_event(const AnimationState& state, const AnimationEvent& event);
    void take_transition();
    bool conditions_hold(const AnimationTransition& t) const;
    static bool has_trigger(const AnimationSet& set, const AnimationTransition& t);
    // The parameter, or null after one log line; `or_trigger` lets a bool read see triggers.
    const AnimatorParameter* find(std::string_view name, ParameterType type, bool or_trigger = false) const;
    AnimatorParameter* find(std::string_view name, ParameterType type);

    std::shared_ptr<const AnimationSet> set_;
    std::string loaded_;  // the name `set_` was loaded for
    std::vector<AnimatorParameter> values_;
    std::vector<StateBehaviours> state_behaviours_;  // one list per state
    int state_ = -1;
    bool entered_ = false;           // the current state's enter hooks ran
    bool rewind_on_enable_ = false;  // its object was deactivated
    double state_seconds_ = 0;       // into the current state, speed applied
    // Bumped by every state change and load, so a loop calling out (hooks,
    // events) can tell that its state or set was replaced under it.
    std::uint64_t generation_ = 0;
};

}  // namespace engine
