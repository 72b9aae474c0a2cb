/*
 * Runs a state machine from on_frame: a state not yet entered is entered, advance moves the clock
 * and the object and fires events, then take_transition changes state at most once. load and
 * rewind only choose the start state; its enter hooks wait for the next on_frame. Events and hooks
 * run code that may load another set in the middle of a step, so the methods that call out return
 * false when generation_ shows this, and their callers must stop at once because references into
 * the old set may be gone.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animation_library.h"
#include "engine/core/registration.h"
#include "engine/core/world.h"

namespace engine {

static const Registration<Animator> registration("Animator", [](auto& c) {
    c.animation_set_field("controller", &Animator::controller);
    c.field("apply_root_motion", &Animator::apply_root_motion);
    c.field("bones", &Animator::bones);
    c.op("set_controller", &Animator::set_controller);
    c.op(
        "set_trigger", +[](Animator& a, std::string name) { a.set_trigger(name); });
    c.op(
        "reset_trigger", +[](Animator& a, std::string name) { a.reset_trigger(name); });
    c.op(
        "get_bool", +[](Animator& a, std::string name) { return a.get_bool(name); });
    c.op(
        "get_int", +[](Animator& a, std::string name) { return a.get_int(name); });
    c.op(
        "get_float", +[](Animator& a, std::string name) { return a.get_float(name); });
    c.op(
        "state", +[](Animator& a) { return a.current_state().name; });
    c.op(
        "tag", +[](Animator& a) { return a.current_state().tag; });
    c.op(
        "normalized_time", +[](Animator& a) { return a.current_state().normalized_time; });
});

// ---- the animation set ----

void Animator::set_controller(const std::string& name) {
    controller = name;
    // Compared with loaded_ and not with the field's old value, since the public field can also be
    // written directly. Naming the set already running changes nothing, not even its clock.
    if (name != loaded_) load(name);
}

void Animator::on_wake() {
    if (controller != loaded_) load(controller);
}

// Rewinding waits for the object to be active again, so that a scene being
// torn down runs no exit hooks.
void Animator::on_disable() { rewind_on_enable_ = !object().active_in_hierarchy(); }

void Animator::on_enable() {
    if (!rewind_on_enable_) return;
    rewind_on_enable_ = false;
    if (set_) rewind();
}

void Animator::rewind() {
    // Exit hooks run before anything is reset, so they still read the old state and parameters.
    if (!exit_current()) return;  // an exit hook loaded a set of its own
    ++generation_;
    values_ = set_->parameters();
    state_ = set_->start_state();
    state_seconds_ = 0;
}

void Animator::load(const std::string& name) {
    if (!exit_current()) return;  // an exit hook loaded a set of its own
    ++generation_;
    // The old behaviours are gathered before build_state_behaviours clears the lists, kept out of
    // its reuse, and destroyed only once the new ones exist.
    std::vector<Behaviour*> retiring = all_state_behaviours();
    controller = name;
    // Recorded before the lookup, so a name that gives no set is not tried again by every
    // on_frame.
    loaded_ = name;
    set_ = name.empty() ? nullptr : world().service<AnimationLibrary>().find(name);
    values_ = set_ ? set_->parameters() : std::vector<AnimatorParameter>{};
    state_ = set_ ? set_->start_state() : -1;
    state_seconds_ = 0;
    build_state_behaviours(retiring);
    for (Behaviour* b : retiring) world().destroy(*b);
}

void Animator::build_state_behaviours(const std::vector<Behaviour*>& retiring) {
    // Holds the components that may not be reused: the retiring ones, those of other animators on
    // the object, and each one handed out below. Two states that list the same class therefore get
    // two components, as the second search finds the first one in here.
    std::vector<Behaviour*> taken = retiring;
    for (Animator* other : object().get_components<Animator>())
        if (other != this)
            for (Behaviour* b : other->all_state_behaviours()) taken.push_back(b);
    state_behaviours_.assign(set_ ? set_->states().size() : 0, {});
    for (std::size_t i = 0; i < state_behaviours_.size(); ++i)
        for (const std::string& name : set_->states()[i].behaviours) {
            const ClassInfo* info = ClassRegistry::global().find(name);  // the reader checked it
            Behaviour* b = take_over(*info, taken);
            if (!b) {
                auto made = info->instantiate();
                // Disabled before it joins the object, and it has to stay so: take_over recognises
                // a copy in a clone by its being disabled.
                made->set_enabled(false);
                b = &object().add_component(std::move(made));
            }
            taken.push_back(b);
            state_behaviours_[i].emplace_back(b);
        }
}

// A clone of this object carries disabled copies of the original's state
// behaviours; its animator takes them over instead of adding more.
Behaviour* Animator::take_over(const ClassInfo& info, const std::vector<Behaviour*>& taken) const {
    for (const auto& c : object().components())
        if (c->class_info() == &info && !c->enabled() && !c->destroyed() &&
            std::find(taken.begin(), taken.end(), c.get()) == taken.end())
            return c.get();
    return nullptr;
}

std::vector<Behaviour*> Animator::all_state_behaviours() const {
    std::vector<Behaviour*> out;
    for (const auto& list : state_behaviours_)
        for (const auto& ref : list)
            if (Behaviour* b = ref.try_get()) out.push_back(b);
    return out;
}

void Animator::on_destroy() {
    if (object().destroyed()) return;  // they go with the object
    for (Behaviour* b : all_state_behaviours()) world().destroy(*b);
}

// ---- the frame ----

void Animator::on_frame() {
    if (controller != loaded_) load(controller);
    if (!set_) return;
    if (!entered_ && !enter(state_)) return;
    if (!advance(frame_time())) return;
    take_transition();
}

// Root motion uses the same scaled time as the clock: 0.1 seconds at speed 2 plays 0.2, so a
// motion of 1.5 moves the object 0.3 units. Events come last because a handler may replace the set
// that `s` refers into.
bool Animator::advance(float seconds) {
    const AnimationState& s = set_->states()[state_];
    const double from = state_seconds_;
    const float played = seconds * s.speed;
    state_seconds_ += played;
    if (apply_root_motion && s.motion != Vec3::zero()) transform().translate(s.motion * played);
    return fire_events(s, from, state_seconds_);
}

// Fires the events whose time lies in [from, to). A looping state fires each
// event at most once a frame, however many repetitions the frame spans: one
// pass over the state from where the frame began.
bool Animator::fire_events(const AnimationState& s, double from, double to) {
    // The half-open range gives an event on a frame boundary to one frame only: a time of 0.5 is
    // outside [0.4, 0.5) and inside [0.5, 0.6). At speed 0 the range is empty and nothing fires.
    if (s.events.empty() || to <= from) return true;
    if (!s.loop) {
        for (const AnimationEvent& e : s.events)
            if (from <= e.time && e.time < to && !call_event(s, e)) return false;
        return true;
    }
    const double length = s.length;
    // The state clock is not wrapped, so it is folded here. With length 1, a frame from 2.8 to 3.1
    // becomes 0.8 to 1.1: an event at 0.9 fires in the first pass, and one at 0.05 fires in the
    // second, as 1.05. A frame from 2.8 to 7.3 is cut to end at 1.8.
    const double start = std::fmod(from, length);
    const double end = start + std::min(to - from, length);
    for (const double repetition : {0.0, length})  // this repetition, then the next
        for (const AnimationEvent& e : s.events) {
            const double at = repetition + e.time;
            if (start <= at && at < end && !call_event(s, e)) return false;
        }
    return true;
}

// False when the call replaced the state or set, or stopped the animator.
bool Animator::call_event(const AnimationState& s, const AnimationEvent& e) {
    const std::uint64_t generation = generation_;
    Behaviour* target = object().get_component(e.component);
    if (!target) {
        log().error("Animator on '" + object().path() + "': the event " + e.component + "." + e.operation +
                    " of state '" + s.name + "' finds no " + e.component + " on the object");
        return true;
    }
    world().invoke(*target, e.operation, e.argument ? &*e.argument : nullptr);
    // Only the animator's own members are read after the call, as `s` and `e` may have gone with a
    // replaced set.
    return generation_ == generation && active_and_enabled();
}

// Transitions from any state come first, then those of the current state, each
// in file order; the first whose conditions hold is taken.
void Animator::take_transition() {
    for (bool any : {true, false})
        for (const AnimationTransition& t : set_->transitions()) {
            if (any ? t.from != -1 : t.from != state_) continue;
            // Without a trigger to consume, an any-state transition into the
            // current state would restart it in every frame.
            if (any && t.to == state_ && !has_trigger(*set_, t)) continue;
            if (!conditions_hold(t)) continue;
            // Only the triggers of the transition taken are cleared; others stay set for later
            // frames. This comes before the hooks, so a trigger that a hook sets is kept.
            for (const TransitionCondition& c : t.conditions)
                if (values_[c.parameter].type == ParameterType::trigger) values_[c.parameter].flag = false;
            // If an exit hook loaded another set, `t.to` is an index into the old one and must not
            // be entered. The return below then leaves the loop before it touches the old
            // transitions again.
            if (exit_current()) enter(t.to);
            return;
        }
}

bool Animator::has_trigger(const AnimationSet& set, const AnimationTransition& t) {
    for (const TransitionCondition& c : t.conditions)
        if (set.parameters()[c.parameter].type == ParameterType::trigger) return true;
    return false;
}

bool Animator::conditions_hold(const AnimationTransition& t) const {
    // An exit time stays met once reached, even in a looping state: 0.9 in a state of 2 seconds
    // holds from 1.8 seconds on. A transition from any state is measured against the current
    // state's length.
    if (t.exit_time && state_seconds_ / set_->states()[state_].length < *t.exit_time) return false;
    for (const TransitionCondition& c : t.conditions) {
        const AnimatorParameter& p = values_[c.parameter];
        bool holds = true;
        if (p.type == ParameterType::trigger) {
            holds = p.flag;
        } else if (p.type == ParameterType::boolean) {
            // Every mode but equals acts as not_equals here. With flag and operand both true,
            // equals gives true == true and holds, while not_equals gives true == false and does
            // not.
            holds = (p.flag == std::get<bool>(c.operand.data)) == (c.mode == ConditionMode::equals);
        } else {
            const double value = p.type == ParameterType::integer ? p.integer : p.real;
            const double operand = c.operand.number();
            switch (c.mode) {
                case ConditionMode::equals:
                    holds = value == operand;
                    break;
                case ConditionMode::not_equals:
                    holds = value != operand;
                    break;
                case ConditionMode::greater:
                    holds = value > operand;
                    break;
                case ConditionMode::less:
                    holds = value < operand;
                    break;
                case ConditionMode::is_set:
                    break;
            }
        }
        if (!holds) return false;
    }
    return true;
}

// ---- state hooks ----

bool Animator::enter(int state) {
    state_ = state;
    state_seconds_ = 0;
    // Set before the hooks run, so an enter hook that loads another set makes this state exit
    // first, including behaviours whose enter hook was not reached yet.
    entered_ = true;
    return run_state_hooks(true);
}

bool Animator::exit_current() {
    if (!entered_) return true;
    // Cleared before the hooks run, so a load or rewind started by an exit hook finds nothing to
    // exit and does not run these hooks again.
    entered_ = false;
    return run_state_hooks(false);
}

// False when a hook replaced the state or set, or the animator was destroyed.
bool Animator::run_state_hooks(bool entering) {
    const std::uint64_t generation = ++generation_;
    const char* hook = entering ? "on_state_enter" : "on_state_exit";
    for (const Ref<Behaviour>& ref : state_behaviours_[state_]) {
        Behaviour* b = ref.try_get();
        if (!b) continue;
        world().guarded(*b, hook, [&] {
            if (entering)
                b->on_state_enter(*this);
            else
                b->on_state_exit(*this);
        });
        // This check must come before the loop steps on, because a load inside the hook reassigns
        // state_behaviours_, which holds the list being walked.
        if (generation_ != generation || destroyed()) return false;
    }
    return true;
}

// ---- parameters ----

const AnimatorParameter* Animator::find(std::string_view name, ParameterType type, bool or_trigger) const {
    const std::string where = "Animator on '" + object().path() + "': ";
    if (!set_) {
        log().warning(where + "no animation set, so no parameter '" + std::string(name) + "'");
        return nullptr;
    }
    for (const AnimatorParameter& p : values_) {
        if (p.name != name) continue;
        if (p.type == type || (or_trigger && p.type == ParameterType::trigger)) return &p;
        log().warning(where + "parameter '" + p.name + "' is a " + parameter_type_name(p.type) + ", not a " +
                      parameter_type_name(type));
        return nullptr;
    }
    log().warning(where + "no parameter '" + std::string(name) + "' in " + set_->source());
    return nullptr;
}

// values_ is not const in a non-const animator, so the cast is allowed. `or_trigger` stays false,
// so set_bool cannot write a trigger. The pointer is good until load or rewind replaces values_.
AnimatorParameter* Animator::find(std::string_view name, ParameterType type) {
    return const_cast<AnimatorParameter*>(std::as_const(*this).find(name, type));
}

void Animator::set_bool(std::string_view name, bool value) {
    if (AnimatorParameter* p = find(name, ParameterType::boolean)) p->flag = value;
}

void Animator::set_int(std::string_view name, int value) {
    if (AnimatorParameter* p = find(name, ParameterType::integer)) p->integer = value;
}

void Animator::set_float(std::string_view name, float value) {
    if (AnimatorParameter* p = find(name, ParameterType::real)) p->real = value;
}

// The flag stays up until a transition consumes it, reset_trigger clears it, or a load or rewind
// restores the defaults. Setting it twice before then counts once.
void Animator::set_trigger(std::string_view name) {
    if (AnimatorParameter* p = find(name, ParameterType::trigger)) p->flag = true;
}

void Animator::reset_trigger(std::string_view name) {
    if (AnimatorParameter* p = find(name, ParameterType::trigger)) p->flag = false;
}

bool Animator::get_bool(std::string_view name) const {
    const AnimatorParameter* p = find(name, ParameterType::boolean, true);
    return p && p->flag;
}

int Animator::get_int(std::string_view name) const {
    const AnimatorParameter* p = find(name, ParameterType::integer);
    return p ? p->integer : 0;
}

float Animator::get_float(std::string_view name) const {
    const AnimatorParameter* p = find(name, ParameterType::real);
    return p ? p->real : 0;
}

bool Animator::has_parameter(std::string_view name) const { return set_ && set_->find_parameter(name) >= 0; }

// ---- queries ----

AnimatorStateInfo Animator::current_state(int) const {
    if (!set_) return {};
    const AnimationState& s = set_->states()[state_];
    // The time is neither wrapped nor clamped: 5 seconds into a state of length 2 gives 2.5, and a
    // state that does not loop also goes past 1.
    return {s.name, s.tag, static_cast<float>(state_seconds_ / s.length), s.length, s.loop};
}

SceneObject* Animator::bone(std::string_view name) const {
    auto it = bones.find(std::string(name));
    return it == bones.end() ? nullptr : object().find_child(it->second);
}

std::vector<Behaviour*> Animator::state_behaviours(std::string_view state) const {
    std::vector<Behaviour*> out;
    const int index = set_ ? set_->find_state(state) : -1;
    if (index < 0) return out;
    for (const auto& ref : state_behaviours_[index])
        if (Behaviour* b = ref.try_get()) out.push_back(b);
    return out;
}

}  // namespace engine
