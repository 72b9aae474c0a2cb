/*
 * Plays parsed script commands against a running world and writes a transcript of what happened.
 * For each command, run logs the line and visits its action with a fresh Step, whose overloads
 * look up objects, feed input or run frames. A command that cannot be carried out throws Failed,
 * which run turns into a counted failure before going on to the next command. Frames go through
 * run_frames, which also closes ads and releases pressed keys, so code that advances time has to
 * go through it. Restart swaps the world behind the runner, which is why world_ is a pointer.
 */
#include "app/script_runner.h"

#include "app/pointer_reach.h"
#include "app/steering.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/core/class_registry.h"
#include "engine/core/error.h"
#include "engine/core/math.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/screen.h"
#include "engine/sdk/ad_simulation.h"
#include "engine/ui/button.h"

namespace quarnel {

namespace {

// Why a command could not do what it says; the run goes on.
struct Failed {
    // Ends up after the command's own text in the FAILED line, so it gives just the reason.
    std::string what;
};

// Scripts name objects by path wherever scene data would give an id.
class PathResolver : public engine::Resolver {
public:
    explicit PathResolver(engine::World& world) : world_(world) {}
    engine::SceneObject* object(const std::string& path) override { return world_.find_path(path); }
    // Component ids do not resolve here: whatever the string, the answer is null.
    engine::Behaviour* component(const std::string&) override { return nullptr; }

private:
    engine::World& world_;
};

std::string quoted(const std::string& s) { return "'" + s + "'"; }

std::string number_text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

}  // namespace

struct ScriptRunner::Step {
    ScriptRunner& runner;
    // Bound when the Step is built. Restart replaces runner.world_ but not this reference, so code
    // after the swap has to go through runner.world_.
    engine::World& world = *runner.world_;

    // Throws where find_path gives null, so callers can use the result unchecked. Code that
    // accepts a missing object calls find_path itself.
    engine::SceneObject& object(const std::string& path) const {
        engine::SceneObject* o = world.find_path(path);
        if (!o) throw Failed{"no object " + quoted(path)};
        return *o;
    }

    // Checks object, then class, then component, so that a misspelt class name is told apart from
    // a class the object does not have.
    engine::Behaviour& component(const std::string& path, const std::string& class_name) const {
        engine::SceneObject& o = object(path);
        if (!engine::ClassRegistry::global().find(class_name)) throw Failed{"no class named " + quoted(class_name)};
        engine::Behaviour* c = o.get_component(class_name);
        if (!c) throw Failed{quoted(path) + " has no " + class_name};
        return *c;
    }

    const engine::FieldInfo& field(const engine::Behaviour& c, const std::string& name) const {
        const engine::FieldInfo* f = c.class_info()->find_field(name);
        if (!f) throw Failed{c.class_name() + " has no field " + quoted(name)};
        return *f;
    }

    void operator()(const script::RunFrames& f) const {
        runner.run_frames(f.count, f.seconds.value_or(runner.frame_seconds_));
    }

    void operator()(const script::Screen& s) const {
        world.service<engine::Screen>().set_resolution(s.width, s.height, s.full_screen);
    }

    void operator()(const script::RunSeconds& s) const {
        // A hair of slack so that "seconds 1" at 0.02 is 50 frames, not 51.
        const double frames = std::ceil(s.seconds / runner.frame_seconds_ - 1e-4);
        // Tested before the cast, because converting a double beyond int's range is undefined
        // behaviour.
        if (frames > std::numeric_limits<int>::max()) throw Failed{"more frames than a run can count"};
        runner.run_frames(static_cast<int>(frames));
    }

    // The first live component with a click operation decides. If it is disabled the step fails
    // there, and later components are not tried.
    engine::Behaviour& clickable(const std::string& path) const {
        engine::SceneObject& o = object(path);
        if (!o.active_in_hierarchy())
            throw Failed{quoted(path) +
                         (o.active_self() ? " is hidden (an object above it is inactive)" : " is inactive")};
        for (const auto& c : o.components()) {
            if (c->destroyed() || !c->class_info() || !c->class_info()->find_operation("click")) continue;
            if (!c->active_and_enabled()) throw Failed{"its " + c->class_name() + " is disabled"};
            return *c;
        }
        throw Failed{quoted(path) + " has nothing to click"};
    }

    void operator()(const script::Press& p) const {
        engine::Behaviour& c = clickable(p.path);
        // Calls the operation directly and runs no frame, unlike the pointer path below, which
        // takes two.
        if (!p.by_pointer) return (void)world.invoke(c, "click");
        // A clickable component that is not a Button passes this test. The check comes before the
        // tap so that a dead button is reported instead of being clicked without effect.
        if (auto* button = dynamic_cast<engine::Button*>(&c); button && !button->interactable)
            throw Failed{"its Button is not interactable"};
        const PointerReach reach = reach_by_pointer(world, c.object());
        if (!reach.problem.empty()) throw Failed{reach.problem};
        runner.tap(reach.point);
    }

    void operator()(const script::Call& c) const {
        engine::Value result = invoke(c);
        if (!result.is_null()) runner.out_ << runner.frame_tag() << "  = " << engine::to_text(result) << '\n';
    }

    void operator()(const script::ExpectResult& e) const {
        // Counted before anything can throw, so an expectation that fails on a missing object is
        // still in the total. The other expect commands do the same.
        ++runner.expectations_;
        engine::Value actual = invoke(script::Call{e.path, e.class_name, e.operation, e.argument});
        if (!engine::values_match(e.value, actual)) throw Failed{"found " + engine::to_text(actual)};
    }

    // Shared by call and expect. An empty argument_type means the operation takes none, and both a
    // surplus and a missing argument fail before the call is made.
    engine::Value invoke(const script::Call& c) const {
        engine::Behaviour& target = component(c.path, c.class_name);
        const engine::OperationInfo* op = target.class_info()->find_operation(c.operation);
        if (!op) throw Failed{c.class_name + " has no operation " + quoted(c.operation)};
        if (op->argument_type.empty() && c.argument) throw Failed{c.operation + " takes no argument"};
        if (!op->argument_type.empty() && !c.argument)
            throw Failed{c.operation + " needs an argument (" + op->argument_type + ")"};
        PathResolver resolver(world);
        engine::Value result;
        try {
            result = op->call(target, c.argument ? &*c.argument : nullptr, &resolver);
        } catch (const engine::DataError& e) {
            throw Failed{"argument: " + std::string(e.what())};
        } catch (const std::exception& e) {
            // An exception from the operation itself goes to the world's error report and does not
            // fail the step: the result stays as it was built, and the script goes on. Only an
            // argument that cannot be read (DataError, caught first) fails the command.
            world.report_error(&target, op->name.c_str(), e);  // as a button would
        }
        return result;
    }

    void operator()(const script::SetField& s) const {
        engine::Behaviour& target = component(s.path, s.class_name);
        const engine::FieldInfo& f = field(target, s.field);
        PathResolver resolver(world);
        try {
            f.set(target, s.value, resolver);
        } catch (const engine::DataError& e) {
            throw Failed{s.field + " (" + f.type_name + "): " + e.what()};
        }
    }

    void operator()(const script::Key& k) const {
        world.input().feed_key(k.name, k.action != script::KeyAction::up);
        // The release waits for run_frames, which sends it after the next frame. Until a frame
        // runs, the key stays down.
        if (k.action == script::KeyAction::press) runner.keys_to_release_.push_back(k.name);
    }

    void operator()(const script::Axis& a) const { world.input().feed_axis(a.name, a.value); }

    void operator()(const script::Pointer& p) const { runner.feed(p); }
    void operator()(const script::Touch& t) const { runner.feed(t); }

    void operator()(const script::Drag& d) const {
        runner.feed(script::Pointer{script::PointerAction::down, d.from});
        runner.run_frames(1);
        for (int i = 1; i <= d.frames; ++i) {
            // Worked out from the start point each time, so rounding does not pile up and the last
            // step lands on along = 1. From x 0 to 100 in 10 steps, the first move is to 10; with
            // the down and up frames the drag takes 12 frames.
            const float along = static_cast<float>(i) / static_cast<float>(d.frames);
            runner.feed(script::Pointer{script::PointerAction::move, d.from + (d.to - d.from) * along});
            runner.run_frames(1);
        }
        runner.feed(script::Pointer{script::PointerAction::up, d.to});
        runner.run_frames(1);
    }

    // Each turn looks at the world, decides whether to stop, then sets the axes and runs one
    // frame. Because the test comes first, a target already within reach costs no frames.
    void operator()(const script::Steer& s) const {
        const steering::Kind& kind = steering::kind_of(s.kind);
        constexpr double follow_timeout_seconds = 120;  // a whole route by the arrow
        const double timeout = s.timeout_seconds.value_or(s.until ? follow_timeout_seconds : kind.timeout_seconds);
        // The time-out in whole frames: 60 s at 0.02 s a frame allows 3000. The slack absorbs
        // rounding in the division, as in RunSeconds.
        const double allowed = std::ceil(timeout / runner.frame_seconds_ - 1e-4);
        if (allowed > std::numeric_limits<int>::max()) throw Failed{"more frames than a run can count"};
        // Axes fed so far, each once. Every exit from the loop below calls let_go first, or an
        // axis would keep its last value into the next command.
        std::vector<std::string> held;
        // The hands let go whatever the outcome, so the next command starts at rest.
        auto let_go = [&] {
            for (const std::string& axis : held) world.input().feed_axis(axis, 0);
        };
        for (int frame = 0;; ++frame) {
            const std::string after = number_text(frame * runner.frame_seconds_) + " s of " + kind.verb;
            std::string no_arrow;
            const std::optional<engine::Vec3> target =
                s.until ? steering::arrow_way(world, s.kind, no_arrow) : std::optional<engine::Vec3>(s.target);
            // Looked up before a missing arrow is treated as a failure, so a route whose arrow
            // disappears as its goal becomes active still counts as arrived.
            const bool arrived = s.until && active(*s.until);
            if (!target && !arrived) {
                let_go();
                throw Failed{frame == 0 ? no_arrow : "after " + after + ": " + no_arrow};
            }
            // The zero vector stands in when the goal is active but there is no arrow. The
            // distance from it is then not used, since arrived settles the outcome.
            const steering::Look look = steering::look(world, s.kind, target.value_or(engine::Vec3{}));
            if (!look.steered) {
                let_go();
                // Gone on the way: through a door into another scene, say.
                throw Failed{frame == 0 ? look.missing : "gone after " + after + ": " + look.missing};
            }
            const bool reached = s.until ? arrived : look.distance <= kind.reach;
            // At frame == allowed, exactly that many frames have run, so arriving on the last one
            // still counts as reached.
            if (reached || frame == static_cast<int>(allowed)) {
                let_go();
                const std::string where = "at " + to_string(look.steered->transform().position()) +
                                          (s.until ? ", " + quoted(*s.until) + (arrived ? " active" : " not active")
                                                   : ", " + number_text(look.distance) + " from the target");
                if (!reached) throw Failed{"not there after " + after + ": " + where};
                runner.out_ << runner.frame_tag() << "  reached after " << after << ", " << where << '\n';
                return;
            }
            for (const steering::AxisValue& hand : look.hands) {
                world.input().feed_axis(hand.axis, hand.value);
                if (std::find(held.begin(), held.end(), hand.axis) == held.end()) held.push_back(hand.axis);
            }
            runner.run_frames(1);
        }
    }

    void operator()(const script::Move& m) const { object(m.path).transform().set_position(m.position); }

    void operator()(const script::Load& l) const {
        try {
            // Called for its exception alone: a name it rejects becomes a failed step, and the
            // path it returns is dropped.
            world.scenes().path_of(l.scene);
        } catch (const engine::SceneError& e) {
            throw Failed{e.what()};
        }
        if (!world.scenes().exists(l.scene)) throw Failed{"no scene named " + quoted(l.scene)};
        world.scenes().load(l.scene, l.additive ? engine::LoadMode::additive : engine::LoadMode::single);
    }

    void operator()(const script::Restart& r) const {
        if (!runner.restarter_) throw Failed{"this run cannot restart its world"};
        try {
            // The name is checked before the restarter is called, so a wrong scene name leaves the
            // current world running.
            world.scenes().path_of(r.scene);
        } catch (const engine::SceneError& e) {
            throw Failed{e.what()};
        }
        if (!world.scenes().exists(r.scene)) throw Failed{"no scene named " + quoted(r.scene)};
        // Keys held in the old world are not held in the new one.
        runner.keys_to_release_.clear();
        runner.world_ = &runner.restarter_(r.scene);
        // The setting belongs to the world, so the new one has to be told again, before its first
        // frame.
        if (runner.skip_ads_) engine::set_player_at_screen(*runner.world_, true);
        runner.run_frames(1);  // the scene loads at the start of the first frame
        if (!runner.world_->scenes().find(r.scene)) throw Failed{"the scene did not load (the log says why)"};
    }

    void operator()(const script::ExpectField& e) const {
        ++runner.expectations_;
        engine::Behaviour& target = component(e.path, e.class_name);
        engine::Value actual = field(target, e.field).get(target);
        if (!engine::values_match(e.value, actual)) throw Failed{"found " + engine::to_text(actual)};
    }

    void operator()(const script::ExpectActive& e) const {
        ++runner.expectations_;
        // A missing object fails here even when inactive is expected, whereas `if` counts it as
        // inactive.
        engine::SceneObject& o = object(e.path);
        if (o.active_in_hierarchy() == e.active) return;
        if (o.active_in_hierarchy()) throw Failed{"found active"};
        throw Failed{o.active_self() ? "found inactive (an object above it is inactive)" : "found inactive"};
    }

    void operator()(const script::ExpectLog& e) const {
        ++runner.expectations_;
        if (e.present && !world.log().contains(e.text)) throw Failed{"no log line holds it"};
        // Walks the lines itself, rather than asking contains, so that the failure can quote the
        // line it found.
        if (!e.present)
            for (const auto& line : world.log().lines())
                if (line.text.find(e.text) != std::string::npos) throw Failed{"found " + engine::format_line(line)};
    }

    void operator()(const script::ExpectPosition& e) const {
        ++runner.expectations_;
        const engine::Transform& t = object(e.path).transform();
        const engine::Vec3 at = e.rotation ? t.euler_angles() : t.position();
        const float tolerance = e.rotation ? 1e-2f : 1e-3f;
        // Angles compare around the circle, so 359.999 is 0 and -0.1 is 359.9.
        auto off = [&](float a, float b) { return e.rotation ? std::abs(engine::delta_angle(a, b)) : std::abs(a - b); };
        // Written as "within tolerance" so that a NaN coordinate fails, since comparisons with NaN
        // are false. For a rotation, 359.995 against 0 is off by 0.005 and passes.
        if (off(at.x, e.position.x) <= tolerance && off(at.y, e.position.y) <= tolerance &&
            off(at.z, e.position.z) <= tolerance)
            return;
        // + 0 writes -0 as 0.
        throw Failed{"found " +
                     engine::to_text(engine::Value(engine::ValueList{at.x + 0.0f, at.y + 0.0f, at.z + 0.0f}))};
    }

    bool active(const std::string& path) const {
        const engine::SceneObject* o = world.find_path(path);
        return o && o->active_in_hierarchy();
    }

    void operator()(const script::If& i) const {
        engine::SceneObject* o = world.find_path(i.path);
        // The inner command runs in this same Step. If it throws, run reports the failure under
        // the whole `if` line.
        if ((o && o->active_in_hierarchy()) == i.active) return std::visit(*this, i.command->action);
        runner.out_ << runner.frame_tag() << "  skipped: " << quoted(i.path) << " is "
                    << (i.active ? "not active" : "active") << '\n';
    }

    void operator()(const script::Print& p) const {
        engine::Behaviour& target = component(p.path, p.class_name);
        engine::Value v = field(target, p.field).get(target);
        runner.out_ << runner.frame_tag() << "  = " << engine::to_text(v) << '\n';
    }
};

// The world and the stream stay the caller's and must outlive the runner's use of them. Callbacks
// left empty in host fall back to the world's own step and input.
ScriptRunner::ScriptRunner(engine::World& world, double frame_seconds, std::ostream& transcript, ScriptHost host)
    : world_(&world), frame_seconds_(frame_seconds), out_(transcript), host_(std::move(host)) {}

void ScriptRunner::run(const std::vector<script::Command>& commands) {
    for (const auto& c : commands) run(c);
}

void ScriptRunner::run(const script::Command& command) {
    out_ << frame_tag() << "line " << command.line << ": " << command.text << '\n';
    try {
        // A new Step per command picks up the world that an earlier restart put in place.
        // Exceptions other than Failed pass through to the caller.
        std::visit(Step{*this}, command.action);
    } catch (const Failed& f) {
        report(command, f.what);
    }
}

void ScriptRunner::run_frames(int count) { run_frames(count, frame_seconds_); }

void ScriptRunner::run_frames(int count, double seconds) {
    for (int i = 0; i < count; ++i) {
        if (host_.frame)
            host_.frame(seconds);
        else
            world_->step(static_cast<float>(seconds));
        // Checked after each frame, so an ad that comes up during a long run is ended within that
        // run.
        if (skip_ads_) skip_ad_on_screen();
        // A pressed key was latched down in this frame; it goes up in the next.
        for (const auto& key : keys_to_release_) world_->input().feed_key(key, false);
        // Cleared after the first frame, so one press gives one release: with "key press" then
        // "frames 3", the key is down in the first frame and up in the other two.
        keys_to_release_.clear();
    }
}

void ScriptRunner::skip_ads() {
    // Remembered as well as applied, because Restart reads it to set up the next world.
    skip_ads_ = true;
    engine::set_player_at_screen(*world_, true);
}

void ScriptRunner::skip_ad_on_screen() {
    const std::optional<engine::AdOnScreen> ad = engine::ad_on_screen(*world_);
    if (!ad) return;
    // As the window's skip and close buttons end them: every video skipped, an interstitial closed.
    const bool video = ad->kind == engine::AdOnScreen::Kind::reward_video || ad->secondary;
    out_ << frame_tag() << "  the player " << (video ? "skips " : "closes ") << ad->label << '\n';
    engine::end_ad_on_screen(*world_, video ? engine::AdViewer::skips : engine::AdViewer::watches);
}

void ScriptRunner::feed(const script::Pointer& p) {
    if (host_.pointer) return host_.pointer(p);
    // The position goes in before the button, so that a press or release counts at the new point.
    // A move leaves the buttons as they are.
    world_->input().feed_pointer_position(p.position);
    if (p.action != script::PointerAction::move)
        world_->input().feed_pointer_button(p.button, p.action == script::PointerAction::down);
}

void ScriptRunner::feed(const script::Touch& t) {
    if (host_.touch) return host_.touch(t);
    // Down and move both report the finger as touching; up alone lifts it.
    world_->input().feed_touch(t.finger, t.position, t.action != script::TouchAction::up);
}

// Down and up each get a frame of their own, so the world sees the button held before it is let
// go.
void ScriptRunner::tap(engine::Vec2 point) {
    feed(script::Pointer{script::PointerAction::down, point});
    run_frames(1);
    feed(script::Pointer{script::PointerAction::up, point});
    run_frames(1);
}

void ScriptRunner::report(const script::Command& command, const std::string& what) {
    ++failures_;
    out_ << frame_tag() << "FAILED line " << command.line << ": " << command.text << ": " << what << '\n';
}

// Reads the current world's frame counter, so after a restart the tags follow the new world's
// count.
std::string ScriptRunner::frame_tag() const { return "[" + std::to_string(world_->time().frame()) + "] "; }

}  // namespace quarnel
