/*
 * Tests the behaviours attached to animator states by entering the states and reading what they
 * leave in the animator, the horse controller and the transform. The fixture builds an animated
 * object, with or without a horse controller, and steps the world once so that the start state is
 * already entered when a test begins. Further entries are forced with a trigger.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/packages/horse/horse_controller.h"
#include "game/tests/progress_hud.h"

using namespace engine;

namespace {

constexpr float idle_frame = 0.02f;

// An animated object on the "horse_idle" set: its Idle state carries
// BlendIdle, its Standing state (with a forward root motion) RootMotionOff.
struct IdleStates : ::testing::Test {
    World world{ProgressHud::config()};

    Animator& animated(const char* name, bool with_horse) {
        SceneObject& o = world.create_object(name);
        // The object is inactive while it is put together, so the sleep limit and the controller
        // name are in place before its components wake.
        o.set_active(false);
        if (with_horse) o.add_component<HorseController>().sleep_limit = 3;
        Animator& anim = o.add_component<Animator>();
        anim.controller = "horse_idle";
        o.set_active(true);
        world.step(idle_frame);  // the start state enters with the first frame
        return anim;
    }
    void enter_idle_again(Animator& anim) {
        anim.set_trigger("again");
        world.step(idle_frame);
    }
};

TEST_F(IdleStates, TheHorseFallsAsleepOnTheIdleEntryThatPassesTheLimitAndCountsAgain) {
    Animator& anim = animated("Horse", true);
    const HorseController& horse = *anim.get_component<HorseController>();
    struct After {
        int cycles;
        bool sleeping;
    };
    // The first entry is the start state's.
    const After entries[] = {{1, false}, {2, false}, {3, false}, {0, true}, {1, true}};
    std::set<float> blends;
    for (std::size_t i = 0; i < std::size(entries); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        if (i > 0) enter_idle_again(anim);
        EXPECT_EQ(horse.idle_cycles, entries[i].cycles);
        EXPECT_EQ(horse.sleeping, entries[i].sleeping);
        const float blend = anim.get_float("HorseFloat");
        EXPECT_GE(blend, 0);
        EXPECT_LE(blend, 4);
        blends.insert(blend);
    }
    // Five picks must give at least two values, so a fixed blend would fail.
    EXPECT_GT(blends.size(), 1u);
}

TEST_F(IdleStates, WithoutAHorseTheIdleOnlyPicksItsBlend) {
    Animator& anim = animated("Dog", false);
    EXPECT_GE(anim.get_float("HorseFloat"), 0);  // the set's default is -1
    enter_idle_again(anim);
    EXPECT_GE(anim.get_float("HorseFloat"), 0);
    // Having no horse is a normal case and must not leave a warning or an error.
    for (const LogLine& line : world.log().lines()) EXPECT_EQ(line.level, LogLevel::info) << line.text;
}

TEST_F(IdleStates, RootMotionIsOffWhileTheStateRuns) {
    Animator& anim = animated("Rider", false);
    Transform& body = anim.object().transform();
    anim.set_bool("Stand", true);
    world.step(idle_frame);
    ASSERT_TRUE(anim.current_state().is_name("Standing"));
    EXPECT_FALSE(anim.apply_root_motion);
    // In one second the state's forward root motion would have carried the body away from the
    // origin if it were applied.
    world.run_frames(50, idle_frame);
    EXPECT_EQ(body.position(), Vec3::zero());

    anim.set_bool("Stand", false);
    world.step(idle_frame);
    EXPECT_TRUE(anim.apply_root_motion);
}

}  // namespace
