#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tests/temp_folder.h"

using namespace engine;

namespace {

// Records every hook it sees, into a log shared by the test.
struct Recorder : Behaviour {
    Recorder(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
    std::vector<std::string>* out;
    std::string tag;
    void note(const char* hook) {
        if (out) out->push_back(tag + "." + hook);
    }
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
    world.step(0.02f);
    std::vector<std::string> expected = {"a.wake", "a.enable", "a.start", "a.frame", "a.after", "a.frame", "a.after"};
    EXPECT_EQ(seen, expected);
}

TEST(Lifecycle, InactiveObjectRunsNoHooksUntilActivated) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& parent = world.create_object("P");
    parent.set_active(false);
    auto& child = world.create_object("C");
    child.set_parent(&parent);
    add_recorder(child, seen, "c");
    world.step(0.02f);
    EXPECT_TRUE(seen.empty());
    parent.set_active(true);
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
    EXPECT_NE(world.find("O"), nullptr);
    world.step(0.02f);
    EXPECT_EQ(world.find("O"), nullptr);
    EXPECT_EQ(seen.back(), "r.destroy");
}

TEST(Lifecycle, DelayedDestroyOfAComponentKeepsItsObject) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    World world;
    auto& o = world.create_object("O");
    Ref<Recorder> r = add_recorder(o, seen, "r");
    world.step(0.5f);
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
    world.destroy(*first);
    world.step(0.5f);
    Ref<Recorder> second = o.add_component<Recorder>(nullptr, "second");
    world.run_frames(2, 0.5f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
}

namespace {

// Every stage of a frame writes into this list, so that one list shows their order.
std::vector<std::string>* frame_stages = nullptr;

void frame_stage(std::string stage) {
    if (frame_stages) frame_stages->push_back(std::move(stage));
}

// A component that writes down its hooks as "<object>.<hook>". Only the one
// marked `every_stage` writes the per-frame hooks, so the list stays short.
struct StageProbe : Behaviour {
    bool every_stage = false;
    Ref<StageProbe> enable_on_enter;  // switched on when a trigger is entered

    void note(const std::string& hook) { frame_stage(object().name() + "." + hook); }
    void on_wake() override { note("wake"); }
    void on_enable() override { note("enable"); }
    void on_start() override {
        note("start");
        if (!every_stage) return;
        start_routine(wait_then_end_of_frame());
        schedule("scheduled", 0.03f);
    }
    void on_physics_step() override {
        // Input is latched before the physics steps.
        if (every_stage) note(world().input().key_down("space") ? "physics (space down)" : "physics");
    }
    void on_trigger_enter(Collider&) override {
        if (!every_stage) return;
        note("trigger enter");
        if (enable_on_enter) enable_on_enter->set_enabled(true);
    }
    void on_trigger_stay(Collider&) override {
        if (every_stage) note("trigger stay");
    }
    void on_frame() override {
        if (every_stage) note("frame");
    }
    void on_after_frame() override {
        if (every_stage) note("after frame");
    }
    void on_gui() override {
        if (every_stage) note("gui");
    }
    void on_destroy() override { note("destroy"); }
    void scheduled() { note("scheduled call"); }

    Routine wait_then_end_of_frame() {
        co_await wait_seconds(0.03f);
        note("routine");
        co_await end_of_frame();
        note("end of frame");
    }
};

const Registration<StageProbe> stage_probe_registration("LifecycleTestStageProbe",
                                                        [](auto& c) { c.op("scheduled", &StageProbe::scheduled); });

// A service's own hooks around the components' passes.
struct StageService : Service {
    explicit StageService(World&) {}
    void latch_input() override { frame_stage("input latched"); }
    void after_gui() override { frame_stage("services after the gui"); }
};

}  // namespace

// One frame that has everything to do: a scene load, input, two physics steps
// with a trigger entered and stayed in, a component enabled meanwhile, a
// routine and a scheduled call falling due, a routine waiting for the end of
// the frame and an object to destroy.
TEST(Lifecycle, AFrameRunsItsStagesInTheDocumentedOrder) {
    std::vector<std::string> seen;  // outlives the world, whose teardown still reports
    frame_stages = &seen;
    TempFolder content;
    content.write(
        "scenes/Extra.json",
        R"({ "objects": [ { "name": "Loaded", "components": [ { "class": "LifecycleTestStageProbe" } ] } ] })");
    {
        World world{WorldConfig{content.path(), content.path() / "data"}};
        world.service<StageService>();
        SceneObject& zone = world.create_object("Zone");
        StageProbe& probe = zone.add_component<StageProbe>();
        probe.every_stage = true;
        zone.add_component<BoxCollider>().is_trigger = true;
        SceneObject& late = world.create_object("Late");
        probe.enable_on_enter = late.add_component<StageProbe>();
        probe.enable_on_enter->set_enabled(false);
        SceneObject& mover = world.create_object("Mover");
        mover.transform().set_position({10, 0, 0});
        mover.add_component<BoxCollider>();
        mover.add_component<Rigidbody>().use_gravity = false;
        SceneObject& doomed = world.create_object("Doomed");
        doomed.add_component<StageProbe>();
        world.step(0.02f);

        seen.clear();
        world.scenes().load("Extra", LoadMode::additive);
        world.input().feed_key("space", true);
        mover.transform().set_position({0, 0, 0});
        world.destroy(doomed);
        world.step(0.04f);  // two physics steps

        const std::vector<std::string> expected = {
            "Loaded.wake",
            "Loaded.enable",  // 1. the scene load completes
            "input latched",  // 2. input
            "Loaded.start",   //    what has not started, before physics
            "Zone.physics (space down)",
            "Zone.trigger enter",
            "Late.enable",  // 3. physics steps, triggers
            "Zone.physics (space down)",
            "Zone.trigger stay",
            "Late.start",
            "Zone.frame",  // 4. start, then every frame
            "Zone.routine",
            "Zone.scheduled call",  // 5. waits that are over
            "Zone.after frame",     // 6.
            "Zone.gui",
            "services after the gui",
            "Zone.end of frame",  // 7. the gui, then end of frame
            "Doomed.destroy",     // 8.
        };
        EXPECT_EQ(seen, expected);
    }
    frame_stages = nullptr;
}
