// A missing reference ends the hook at that step, is logged once with class,
// object path and field, and the rest of the frame runs.
#include <gtest/gtest.h>

#include "engine/core/registration.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// The counters on either side of the dereference show where the hook stopped: a failing frame
// raises frames_before but not frames_after.
struct Pointer : Behaviour {
    Ref<SceneObject> target;
    int frames_before = 0, frames_after = 0, after_frames = 0;
    void on_frame() override {
        ++frames_before;
        target->set_active(false);
        ++frames_after;
    }
    void on_after_frame() override { ++after_frames; }
};

// Added after Pointer on the same object, to show that a failure in one component doesn't cost the
// next its frame.
struct Counter : Behaviour {
    int frames = 0;
    void on_frame() override { ++frames; }
};

// The class and field names given here are the ones the tests look for in the log line.
const Registration<Pointer> pointer_registration("ReferenceTestPointer",
                                                 [](auto& c) { c.field("target", &Pointer::target); });

}  // namespace

TEST(ReferenceError, EmptyRefEndsTheHookLogsOneLineAndTheFrameGoesOn) {
    World world;
    auto& parent = world.create_object("Panel");
    auto& child = world.create_object("Button");
    child.set_parent(&parent);
    auto& pointer = child.add_component<Pointer>();
    auto& counter = child.add_component<Counter>();

    world.step(0.02f);

    EXPECT_EQ(pointer.frames_before, 1);
    EXPECT_EQ(pointer.frames_after, 0) << "the hook ends at the failing step";
    // Only the failing hook is cut short; the same component still gets its later hooks in that
    // frame.
    EXPECT_EQ(pointer.after_frames, 1);
    EXPECT_EQ(counter.frames, 1) << "the components after it still run";
    // Asserted rather than expected, because the lines below index the first entry.
    ASSERT_EQ(world.log().lines().size(), 1u);
    const std::string& line = world.log().lines()[0].text;
    EXPECT_NE(line.find("ReferenceTestPointer.target"), std::string::npos) << line;
    EXPECT_NE(line.find("'Panel/Button'"), std::string::npos) << line;
    EXPECT_NE(line.find("on_frame"), std::string::npos) << line;
    EXPECT_EQ(world.log().lines()[0].level, LogLevel::error);

    world.step(0.02f);
    // The second step fails again and adds its own line, so repeats are not merged.
    EXPECT_EQ(world.log().count("ReferenceTestPointer.target"), 2u) << "one line per failing call";
}

TEST(ReferenceError, RefToADestroyedObjectFailsLikeAnEmptyOne) {
    World world;
    auto& holder = world.create_object("Holder");
    auto& target = world.create_object("Target");
    auto& pointer = holder.add_component<Pointer>();
    pointer.target = target;
    world.step(0.02f);
    EXPECT_EQ(pointer.frames_after, 1);
    EXPECT_FALSE(target.active_self());

    world.destroy(target);
    world.step(0.02f);  // destroyed at the end of this frame
    world.step(0.02f);
    // The first two steps both reach the target, as destruction waits for the end of the second.
    // The third finds it gone, so the count stays at 2.
    EXPECT_EQ(pointer.frames_after, 2);
    EXPECT_EQ(world.log().count("ReferenceTestPointer.target is not set or was destroyed"), 1u);
}
