/*
 * Runs Animator on small controller sets, written as JSON to a temporary folder, and checks
 * states, parameters, hook order, events and log lines. A test typically sets a parameter, steps
 * the world so that the transition is taken, and then looks at the current state. State behaviours
 * report through one global list, which the fixture empties before each test. Frames are mostly
 * 0.02 s long, so the expected times and counts follow from the number of frames.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/animation/animator.h"
#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

// Global because the animator creates the probes from their class names, so a test has no probe of
// its own to ask.
std::vector<std::string> g_seen;  // what the state probes saw, in order

// A state behaviour that writes down its state hooks and any frame it runs.
struct StateProbe : Behaviour {
    // Writes lines such as "TestStateProbe enter Idle". The suffix appears when the animator
    // passed in sits on another object than the probe, so the exact comparisons below also fail if
    // a clone's probe is handed the original's animator.
    void note(const char* what, Animator& anim) {
        g_seen.push_back(class_name() + " " + what + " " + anim.current_state().name +
                         (&anim.object() == &object() ? "" : " (foreign animator)"));
    }
    void on_state_enter(Animator& anim) override { note("enter", anim); }
    void on_state_exit(Animator& anim) override { note("exit", anim); }
    // Expected in no list below: a single frame run by a probe adds a line and breaks the
    // comparison.
    void on_frame() override { g_seen.push_back(class_name() + " ran a frame"); }
};

// Counts how often an animation event reached it; the sets call it as "TestGemPayer.Plus_gem", the
// registered class and operation names.
struct GemPayer : Behaviour {
    int gems = 0;
    void Plus_gem() { ++gems; }
};

// One type under two names, so that a state can carry two probes whose lines can be told apart.
// The names must match those in the sets below.
const Registration<StateProbe> probe_a("TestStateProbe", [](auto&) {});
const Registration<StateProbe> probe_b("TestStateProbeB", [](auto&) {});
const Registration<GemPayer> gem_payer("TestGemPayer", [](auto& c) { c.op("Plus_gem", &GemPayer::Plus_gem); });

// No start state is named, and the tests expect Idle, the first one listed. With the defaults, fit
// 0 and HorseFloat 1.5, no condition out of Idle holds, so it stays there until a test changes
// something. Lift can be reached from any state, Curl only from Idle. Pop runs 0.5 s and returns
// by itself after one full pass.
constexpr const char* counter_set = R"({
  "parameters": [ { "name": "play", "type": "trigger" },
                  { "name": "Show", "type": "bool" },
                  { "name": "fit", "type": "int", "default": 0 },
                  { "name": "HorseFloat", "type": "float", "default": 1.5 } ],
  "states": [
    { "name": "Idle", "tag": "Idle", "loop": true, "behaviours": ["TestStateProbe", "TestStateProbeB"] },
    { "name": "Pop", "tag": "Highlight", "length": 0.5, "behaviours": ["TestStateProbe"] },
    { "name": "Shown", "tag": "Visible", "loop": true },
    { "name": "Lift", "tag": "Exercise", "loop": true },
    { "name": "Curl", "tag": "Exercise", "loop": true },
    { "name": "Slow", "tag": "Slow", "loop": true } ],
  "transitions": [
    { "from": "Idle", "to": "Pop", "conditions": [ { "parameter": "play" } ] },
    { "from": "Pop", "to": "Idle", "exit_time": 1 },
    { "from": "Idle", "to": "Shown", "conditions": [ { "parameter": "Show", "equals": true } ] },
    { "from": "Shown", "to": "Idle", "conditions": [ { "parameter": "Show", "equals": false } ] },
    { "from": "any", "to": "Lift", "conditions": [ { "parameter": "fit", "greater": 2 } ] },
    { "from": "Idle", "to": "Curl", "conditions": [ { "parameter": "fit", "equals": 1 } ] },
    { "from": "Idle", "to": "Slow", "conditions": [ { "parameter": "HorseFloat", "less": 0.5 } ] } ]
})";

// Shares the parameter "fit" and the probe class with the counter set but has another default, so
// a test that swaps the sets can tell new values and probes from leftovers.
constexpr const char* swim_set = R"({
  "parameters": [ { "name": "fit", "type": "int", "default": 7 } ],
  "states": [ { "name": "Swim", "tag": "Water", "loop": true, "behaviours": ["TestStateProbe"] } ]
})";

// Work pays at 0.5 s of every 1 s repetition; Once pays at 0.25 s and does not repeat.
constexpr const char* payer_set = R"({
  "parameters": [ { "name": "once", "type": "trigger" } ],
  "states": [
    { "name": "Work", "length": 1, "loop": true, "events": [ { "time": 0.5, "call": "TestGemPayer.Plus_gem" } ] },
    { "name": "Once", "length": 1, "events": [ { "time": 0.25, "call": "TestGemPayer.Plus_gem" } ] } ],
  "start": "Work",
  "transitions": [ { "from": "Work", "to": "Once", "conditions": [ { "parameter": "once" } ] } ]
})";

constexpr const char* walk_set = R"({
  "states": [ { "name": "Walk", "loop": true, "motion": [0, 0, 2] } ]
})";

// Gives each test a fresh content folder and world. The sets are written in the constructor body,
// after the world exists but before a test names one of them.
class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        g_seen.clear();
        content.write("animations/counter.json", counter_set);
        content.write("animations/swim.json", swim_set);
        content.write("animations/payer.json", payer_set);
        content.write("animations/walk.json", walk_set);
    }

    // Each call makes a new object, by default under the same name, so tests keep the returned
    // reference instead of looking the object up.
    Animator& animator(const std::string& set, const std::string& name = "Counter") {
        Animator& anim = world.create_object(name).add_component<Animator>();
        anim.set_controller(set);
        return anim;
    }

    // Warnings and errors: what a clean run writes none of.
    std::vector<std::string> problems() {
        // Returns the texts rather than a count, so that a failed comparison prints the offending
        // lines.
        std::vector<std::string> out;
        for (const LogLine& line : world.log().lines())
            if (line.level != LogLevel::info) out.push_back(line.text);
        return out;
    }

    int count_components(const SceneObject& o, const char* class_name) {
        int n = 0;
        // A component already marked destroyed may still be in the list and must not count.
        for (const auto& c : o.components())
            if (!c->destroyed() && c->class_name() == class_name) ++n;
        return n;
    }

    // Must be declared before `world`, whose initialiser takes its path; members are also
    // destroyed in reverse order, so the folder outlives the world.
    TempFolder content;
    World world{WorldConfig{content.path(), {}, 1}};
};

}  // namespace

TEST_F(AnimatorTest, ConditionsChooseTheTransitionAndItsTag) {
    struct Case {
        const char* what;
        std::function<void(Animator&)> act;
        const char* state;
        const char* tag;
    };
    // The "not" cases sit exactly on the limit: 2 is not greater than 2, and 0.5 is not less than
    // 0.5, so both stay in Idle.
    const Case cases[] = {
        {"bool equals", [](Animator& a) { a.set_bool("Show", true); }, "Shown", "Visible"},
        {"int greater", [](Animator& a) { a.set_int("fit", 3); }, "Lift", "Exercise"},
        {"int not greater", [](Animator& a) { a.set_int("fit", 2); }, "Idle", "Idle"},
        {"int equals", [](Animator& a) { a.set_int("fit", 1); }, "Curl", "Exercise"},
        {"float less", [](Animator& a) { a.set_float("HorseFloat", 0.4f); }, "Slow", "Slow"},
        {"float not less", [](Animator& a) { a.set_float("HorseFloat", 0.5f); }, "Idle", "Idle"},
        {"trigger", [](Animator& a) { a.set_trigger("play"); }, "Pop", "Highlight"},
        {"reset trigger",
         [](Animator& a) {
             a.set_trigger("play");
             a.reset_trigger("play");
         },
         "Idle", "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Animator& anim = animator("counter");
        // One frame in Idle first, so that the change meets a running animator; the step after
        // `act` takes the transition.
        world.step(0.02f);
        c.act(anim);
        world.step(0.02f);
        EXPECT_EQ(anim.current_state().name, c.state);
        EXPECT_TRUE(anim.current_state().is_tag(c.tag));
        world.destroy(anim.object());
        world.step(0.02f);
    }
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItFires) {
    Animator& anim = animator("counter");
    world.step(0.02f);
    anim.set_trigger("play");
    // A trigger reads as true while it is waiting and as false once a transition has spent it.
    EXPECT_TRUE(anim.get_bool("play"));
    world.step(0.02f);
    EXPECT_EQ(anim.current_state().name, "Pop");
    EXPECT_FALSE(anim.get_bool("play"));

    // Pop has no transition on "play": the trigger waits until Idle can use it.
    anim.set_trigger("play");
    // 0.6 s outlasts the 0.5 s of Pop: the animator returns to Idle, spends the waiting trigger
    // and is in Pop a second time. The name alone could not show that, so the trigger is checked
    // as well.
    world.run_frames(30, 0.02f);
    EXPECT_EQ(anim.current_state().name, "Pop");
    EXPECT_FALSE(anim.get_bool("play"));
    // The second Pop began within the last frames above, so another 0.6 s ends it too; with no
    // trigger left, Idle remains.
    world.run_frames(30, 0.02f);
    EXPECT_EQ(anim.current_state().name, "Idle");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartTheStateItLeadsTo) {
    Animator& anim = animator("counter");
    anim.set_int("fit", 3);
    world.run_frames(11, 0.02f);
    EXPECT_EQ(anim.current_state().name, "Lift");
    // The first of the 11 frames takes the transition and the other ten add 10 x 0.02 = 0.2 s.
    // Lift names no length, and 0.2 s reads as 0.2, so its length counts as 1 s. The condition
    // "fit" > 2 holds all along; a restart on every frame would keep the time near 0.
    EXPECT_NEAR(anim.current_state().normalized_time, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, UnknownParametersReadAsDefaultsWithOneLineEach) {
    Animator& anim = animator("counter");
    EXPECT_FLOAT_EQ(anim.get_float("HorseFloat"), 1.5f);  // the set's default
    EXPECT_FALSE(anim.get_bool("Nope"));
    // Reading HorseFloat wrote nothing; the one line is for 'Nope'.
    EXPECT_EQ(world.log().written(), 1u);
    EXPECT_TRUE(world.log().contains("no parameter 'Nope'"));
    EXPECT_EQ(anim.get_int("Show"), 0);  // a bool read as an int
    EXPECT_TRUE(world.log().contains("parameter 'Show' is a bool, not a int"));
    anim.set_int("Show", 4);
    EXPECT_FALSE(anim.get_bool("Show"));
    // The third line comes from the refused set_int, which left the bool false. Reading "Show" by
    // its own type adds none.
    EXPECT_EQ(world.log().written(), 3u);
}

TEST_F(AnimatorTest, StateBehavioursGetEnterAndExitInOrderAndNoFrames) {
    Animator& anim = animator("counter");
    world.step(0.02f);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe enter Idle", "TestStateProbeB enter Idle"}));
    g_seen.clear();
    anim.set_trigger("play");
    world.step(0.02f);
    // All behaviours of the old state exit before the new state's enter, each group in the order
    // the set lists them.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe exit Idle", "TestStateProbeB exit Idle",
                                                "TestStateProbe enter Pop"}));
    g_seen.clear();
    world.run_frames(30, 0.02f);
    // Pop ends by its exit time within these 0.6 s. The exact list also shows that none of the 30
    // frames reached a probe's on_frame.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe exit Pop", "TestStateProbe enter Idle",
                                                "TestStateProbeB enter Idle"}));

    // One disabled instance per state, on the animator's own object.
    auto idle = anim.state_behaviours("Idle");
    auto pop = anim.state_behaviours("Pop");
    ASSERT_EQ(idle.size(), 2u);
    ASSERT_EQ(pop.size(), 1u);
    // Both states list TestStateProbe, yet each has its own instance.
    EXPECT_NE(idle[0], pop[0]);
    for (Behaviour* b : {idle[0], idle[1], pop[0]}) {
        EXPECT_EQ(&b->object(), &anim.object());
        // Disabled components still get the enter and exit hooks, as the lists above show.
        EXPECT_FALSE(b->enabled());
    }
}

TEST_F(AnimatorTest, EventsFireOncePerRepetitionAndAtMostOnceAFrame) {
    content.write("animations/fast_payer.json", R"({ "states": [ { "name": "Work", "length": 0.01, "speed": 100,
        "loop": true, "events": [ { "time": 0.005, "call": "TestGemPayer.Plus_gem" } ] } ] })");
    struct Case {
        const char* what;
        const char* set;
        int frames;
        float frame_seconds;
        float time_scale;
        bool use_once;  // switch to the state that does not loop
        bool enabled;
        int gems;
    };
    // 150 frames of 0.02 s are 3 s, so Work passes its event at 0.5, 1.5 and 2.5 s and pays 3. One
    // frame of 3 s passes the same three points but pays 1. In fast_payer a 1 s frame at speed 100
    // covers 100 s of a 0.01 s state, which is 10,000 repetitions, and still pays once per frame.
    const Case cases[] = {
        {"three repetitions in small frames", "payer", 150, 0.02f, 1, false, true, 3},
        {"three repetitions in one frame fire once", "payer", 1, 3.0f, 1, false, true, 1},
        {"ten thousand repetitions a frame fire once a frame", "fast_payer", 3, 1.0f, 1, false, true, 3},
        {"a state that does not loop fires once", "payer", 150, 0.02f, 1, true, true, 1},
        {"a stopped clock fires nothing", "payer", 150, 0.02f, 0, false, true, 0},
        {"a disabled animator fires nothing", "payer", 150, 0.02f, 1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A world per case, because the time scale belongs to the world and would carry over into
        // the next case.
        World w{WorldConfig{content.path(), {}, 1}};
        SceneObject& o = w.create_object("GemPlus");
        GemPayer& payer = o.add_component<GemPayer>();
        Animator& anim = o.add_component<Animator>();
        anim.set_controller(c.set);
        anim.set_enabled(c.enabled);
        w.time().set_time_scale(c.time_scale);
        // Set before the first frame, so Work is left long before its event at 0.5 s and the
        // single gem is the one from Once.
        if (c.use_once) anim.set_trigger("once");
        w.run_frames(c.frames, c.frame_seconds);
        EXPECT_EQ(payer.gems, c.gems);
        // Stricter than problems(): not even an info line may be written.
        EXPECT_TRUE(w.log().lines().empty());
    }
}

TEST_F(AnimatorTest, EventWithoutItsComponentIsLogged) {
    animator("payer");
    world.run_frames(100, 0.02f);  // two repetitions
    // 2 s of Work pass the event at 0.5 and 1.5 s, and each firing writes its own line.
    EXPECT_EQ(world.log().count("the event TestGemPayer.Plus_gem of state 'Work' finds no TestGemPayer"), 2u);
}

TEST_F(AnimatorTest, ReplacingTheSetExitsTheStateAndTakesTheNewDefaults) {
    Animator& anim = animator("counter");
    // 2 fires no transition, being neither 1 nor above 2, and differs from both defaults, 0 and 7.
    // The 7 read after the swap can therefore only be the new set's default.
    anim.set_int("fit", 2);
    world.step(0.02f);
    g_seen.clear();

    anim.set_controller("counter");  // already running: nothing happens
    EXPECT_TRUE(g_seen.empty());
    anim.set_controller("swim");
    // The exits arrive inside set_controller. Swim is already the current state by then, but its
    // enter hook waits for the next step.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe exit Idle", "TestStateProbeB exit Idle"}));
    EXPECT_EQ(anim.get_int("fit"), 7);
    EXPECT_EQ(anim.current_state().name, "Swim");
    world.step(0.02f);
    EXPECT_EQ(g_seen.back(), "TestStateProbe enter Swim");
    EXPECT_TRUE(anim.current_state().is_tag("Water"));
    // The old set's state behaviours are gone; the new one's is there.
    EXPECT_EQ(count_components(anim.object(), "TestStateProbe"), 1);
    // The counter set had put one TestStateProbe on the object for Idle and one for Pop, plus the
    // B probe; the single one left belongs to Swim.
    EXPECT_EQ(count_components(anim.object(), "TestStateProbeB"), 0);

    anim.set_controller("");
    EXPECT_FALSE(anim.has_controller());
    EXPECT_EQ(anim.current_state().name, "");
    EXPECT_FALSE(anim.current_state().is_tag(""));
    world.step(0.02f);
    EXPECT_EQ(count_components(anim.object(), "TestStateProbe"), 0);

    // Assigning the field skips set_controller, so the change is looked for only after the next
    // frame.
    anim.controller = "counter";  // as a script or scene edit would set it
    world.step(0.02f);
    EXPECT_EQ(anim.current_state().name, "Idle");
}

TEST_F(AnimatorTest, ReactivatingTheObjectStartsAgainFromTheStartStateWhileDisablingKeepsTheState) {
    SceneObject& holder = world.create_object("Panel");
    Animator& anim = animator("counter");
    anim.object().set_parent(&holder);
    anim.set_bool("Show", true);
    // One frame takes the transition to Shown, and the other 25 add 25 x 0.02 = 0.5 s.
    world.run_frames(26, 0.02f);
    ASSERT_EQ(anim.current_state().name, "Shown");
    const float shown_for = anim.current_state().normalized_time;
    EXPECT_NEAR(shown_for, 0.5f, 1e-4f);

    anim.set_enabled(false);
    // These 0.2 s must not show up in the state's time.
    world.run_frames(10, 0.02f);
    anim.set_enabled(true);
    EXPECT_EQ(anim.current_state().name, "Shown");
    EXPECT_NEAR(anim.current_state().normalized_time, shown_for, 1e-6f);
    EXPECT_TRUE(anim.get_bool("Show"));

    holder.set_active(false);  // an ancestor is enough
    world.step(0.02f);
    g_seen.clear();
    holder.set_active(true);
    // The reset is checked before any step, so it has to happen on reactivation itself and not in
    // the next frame.
    EXPECT_EQ(anim.current_state().name, "Idle");
    EXPECT_EQ(anim.current_state().normalized_time, 0);
    EXPECT_FALSE(anim.get_bool("Show")) << "the parameters start again from their defaults";
    world.step(0.02f);
    EXPECT_EQ(anim.current_state().name, "Idle");
    EXPECT_NEAR(anim.current_state().normalized_time, 0.02f, 1e-6f);
    // Shown has no behaviours, so leaving it adds no exit line.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe enter Idle", "TestStateProbeB enter Idle"}));

    // A state left by deactivation exits before the start state enters again.
    g_seen.clear();
    // Off and on again with no frame between: the exit must still be reported, and before the new
    // enter.
    holder.set_active(false);
    holder.set_active(true);
    world.step(0.02f);
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe exit Idle", "TestStateProbeB exit Idle",
                                                "TestStateProbe enter Idle", "TestStateProbeB enter Idle"}));
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(AnimatorTest, APanelsChildrenShowWhileItsOpenStateRuns) {
    content.write("animations/panel.json", R"({
      "parameters": [ { "name": "open", "type": "bool" } ],
      "states": [ { "name": "Closed", "loop": true },
                  { "name": "Open", "loop": true, "behaviours": ["ChildrenShownInState"] } ],
      "transitions": [ { "from": "Closed", "to": "Open", "conditions": [ { "parameter": "open", "equals": true } ] },
                       { "from": "Open", "to": "Closed", "conditions": [ { "parameter": "open", "equals": false } ] } ] })");
    // Only Open carries the behaviour that shows the children. The button is switched off by hand
    // below, so the first check also proves that Closed does not switch it on.
    Animator& anim = animator("panel", "Panel");
    SceneObject& button = world.create_object("Button");
    button.set_parent(&anim.object());
    button.set_active(false);
    world.step(0.02f);
    EXPECT_FALSE(button.active_self()) << "closed";
    anim.set_bool("open", true);
    world.step(0.02f);
    // active_self() reads the button's own flag, so this tests the child itself and not merely its
    // parent.
    EXPECT_TRUE(button.active_self());
    anim.set_bool("open", false);
    world.step(0.02f);
    EXPECT_FALSE(button.active_self());
    EXPECT_EQ(problems(), std::vector<std::string>{});
}

TEST_F(AnimatorTest, RootMotionMovesAlongTheObjectsAxesWhenApplied) {
    for (bool apply : {true, false}) {
        SCOPED_TRACE(apply);
        Animator& anim = animator("walk");
        anim.apply_root_motion = apply;
        anim.transform().set_rotation(Quat::euler({0, 90, 0}));
        world.run_frames(50, 0.02f);
        const Vec3 p = anim.transform().position();
        // 50 frames of 0.02 s at 2 units a second along the object's own z give 2 units. The turn
        // of 90 degrees about y points that axis along world x, so x ends at 2 and z at 0; without
        // root motion both stay 0.
        EXPECT_NEAR(p.x, apply ? 2.0f : 0.0f, 1e-3f);
        EXPECT_NEAR(p.z, 0.0f, 1e-3f);
        world.destroy(anim.object());
    }
}

TEST_F(AnimatorTest, BonesResolveThroughTheMap) {
    SceneObject& rider = world.create_object("Rider");
    SceneObject& hips = world.create_object("Hips");
    hips.set_parent(&rider);
    SceneObject& hand = world.create_object("Hand_L");
    hand.set_parent(&hips);
    Animator& anim = rider.add_component<Animator>();
    // The paths start at the animator's own object, so "Hips/Hand_L" is looked up below Rider.
    // Neither a controller nor a frame is needed for this.
    anim.bones = {{"LeftHand", "Hips/Hand_L"}, {"RightHand", "Hips/Hand_R"}};
    EXPECT_EQ(anim.bone("LeftHand"), &hand);
    EXPECT_EQ(anim.bone("RightHand"), nullptr);  // the path leads nowhere
    EXPECT_EQ(anim.bone("Head"), nullptr);       // not in the map
}

TEST_F(AnimatorTest, SceneDataSetsTheFieldsAndClonesKeepOneSetOfStateBehaviours) {
    content.write("scenes/yard.json", R"({ "objects": [
      { "name": "Horse",
        "components": [ { "class": "Animator", "controller": "counter", "apply_root_motion": false,
                          "bones": { "LeftHand": "Rig/Hand_L" } } ],
        "children": [ { "name": "Rig", "children": [ { "name": "Hand_L" } ] } ] } ] })");
    world.scenes().load("yard");
    world.step(0.02f);
    SceneObject* horse = world.find("Horse");
    ASSERT_NE(horse, nullptr);
    Animator* anim = horse->get_component<Animator>();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->apply_root_motion);
    EXPECT_EQ(anim->current_state().name, "Idle");
    EXPECT_EQ(anim->bone("LeftHand"), world.find("Horse/Rig/Hand_L"));

    g_seen.clear();
    // Cloned after the original has started, so the original already carries its three state
    // behaviours. The copy must end up with three as well, not with the copied ones plus a new
    // set.
    SceneObject& copy = world.clone(*horse);
    world.step(0.02f);
    EXPECT_EQ(count_components(copy, "TestStateProbe"), 2);  // Idle's and Pop's
    EXPECT_EQ(count_components(copy, "TestStateProbeB"), 1);
    // Only the copy enters Idle here, since the original was there before the list was cleared.
    // The missing suffix shows that the copy's probes are given the copy's animator.
    EXPECT_EQ(g_seen, (std::vector<std::string>{"TestStateProbe enter Idle", "TestStateProbeB enter Idle"}));
    EXPECT_EQ(problems(), std::vector<std::string>{});
}
