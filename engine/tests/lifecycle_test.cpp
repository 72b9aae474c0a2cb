/*
 * Attaches a recording behaviour to objects and checks the order in which a world runs its hooks
 * and when destroyed things go away. Hooks append a tag and name to a log that the test owns and
 * reads back between steps. Activating an object runs wake and enable at once, while start and the
 * frame hooks wait for a step. Destruction also waits for a step, and a delayed one counts
 * simulated time.
 */
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Records every hook it sees, into a log shared by the test.
struct Recorder : Behaviour {
    Recorder(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
    // Borrowed, never freed here. It may be null, which makes a silent recorder for tests that
    // only ask whether the component still exists.
    std::vector<std::string>* out;
    std::string tag;
    void note(const char* hook) { if (out) out->push_back(tag + "." + hook); }
    void on_wake() override { note("wake"); }
    void on_enable() override { note("enable"); }
    void on_disable() override { note("disable"); }
    void on_start() override { note("start"); }
    void on_frame() override { note("frame"); }
    void on_after_frame() override { note("after"); }
    void on_destroy() override { note("destroy"); }
};

Recorder& add_recorder(SceneObject& o, std::vector<std::string>& out, std::string tag) {
    return o.add_component<Recorder>(&out, std::move(tag));
}

}  // namespace

TEST(Lifecycle, WakeEnableStartFrameInOrder) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& a = world.create_object("A");
    add_recorder(a, seen, "a");
    world.step(0.02f);
    // The second step shows that start runs once, while frame and after run on every step.
    world.step(0.02f);
    std::vector<std::string> expected = {"a.wake", "a.enable", "a.start", "a.frame", "a.after", "a.frame", "a.after"};
    EXPECT_EQ(seen, expected);
}

TEST(Lifecycle, InactiveObjectRunsNoHooksUntilActivated) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& parent = world.create_object("P");
    // Switched off before the child joins and gets its recorder, so the recorder has no active
    // moment in which to wake.
    parent.set_active(false);
    auto& child = world.create_object("C");
    child.set_parent(&parent);
    add_recorder(child, seen, "c");
    world.step(0.02f);
    EXPECT_TRUE(seen.empty());
    parent.set_active(true);
    // Checked before any step: activation itself runs these two, for a child of the activated
    // object as well.
    EXPECT_EQ(seen, (std::vector<std::string>{"c.wake", "c.enable"}));
    world.step(0.02f);
    EXPECT_EQ(seen.back(), "c.after");
    EXPECT_EQ(seen[2], "c.start");
}

TEST(Lifecycle, DisabledBeforeFirstFrameStartsOnlyWhenEnabled) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& o = world.create_object("O");
    auto& r = add_recorder(o, seen, "r");
    // Wake and enable already ran when the component was added, so this adds a disable. Start is
    // still owed and waits until a step finds the component enabled.
    r.set_enabled(false);
    world.step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"r.wake", "r.enable", "r.disable"}));
    r.set_enabled(true);
    world.step(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"r.wake", "r.enable", "r.disable", "r.enable", "r.start", "r.frame",
                                              "r.after"}));
}

TEST(Lifecycle, DestroyRunsAtEndOfFrame) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& o = world.create_object("O");
    add_recorder(o, seen, "r");
    world.step(0.02f);
    world.destroy(o);
    // The destroyed object can still be found until the next step has run.
    EXPECT_NE(world.find("O"), nullptr);
    world.step(0.02f);
    EXPECT_EQ(world.find("O"), nullptr);
    EXPECT_EQ(seen.back(), "r.destroy");
}

TEST(Lifecycle, DelayedDestroyOfAComponentKeepsItsObject) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& o = world.create_object("O");
    // The Ref tests false once its component is gone, so it can be checked after the destruction
    // where a plain reference would dangle.
    Ref<Recorder> r = add_recorder(o, seen, "r");
    world.step(0.5f);
    // With steps of 0.5, the component outlives the first and goes in the second, when the full
    // 1.0 has passed.
    world.destroy(*r, 1.0f);
    world.step(0.5f);
    EXPECT_TRUE(r);
    world.step(0.5f);
    EXPECT_FALSE(r);
    EXPECT_EQ(seen.back(), "r.destroy");
    EXPECT_EQ(o.get_component<Recorder>(), nullptr);
    EXPECT_NE(world.find("O"), nullptr);
}

TEST(Lifecycle, DelayedDestroyOfAComponentGoneMeanwhileDoesNothing) {
    World world;
    auto& o = world.create_object("O");
    Ref<Recorder> first = o.add_component<Recorder>(nullptr, "first");
    world.destroy(*first, 1.0f);
    // The immediate destroy overtakes the delayed one, which stays pending for a component that no
    // longer exists.
    world.destroy(*first);
    world.step(0.5f);
    Ref<Recorder> second = o.add_component<Recorder>(nullptr, "second");
    // Time reaches 1.5, past the pending deadline of 1.0. The stale request must not fall on the
    // second recorder, which has the same type and object.
    world.run_frames(2, 0.5f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}
