/*
 * Checks the mount button, the stride handles and the swimming switch one at a time, in small
 * streets built in code rather than loaded from scene data. The tests deliver trigger events
 * through touch, advance time with frame, run_seconds or world.step, and then compare the
 * components' visible state. Stable and Lake extend the shared Street with a horse and rider or
 * with water and a swimmer. Their constructors wire the references first and run a frame last,
 * because the components' start code already follows those references.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/packages/character/character_movement.h"
#include "engine/packages/follow_camera/follow_camera.h"
#include "engine/packages/horse/horse_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/tests/expect_near.h"
#include "game/tests/vehicles_fixture.h"
#include "game/vehicles/horse_control.h"
#include "game/vehicles/ik_strides.h"
#include "game/vehicles/swimming_animator.h"

using namespace engine;

// The button reacts to the Player tag alone: the helper tagged Target neither shows it on entering
// nor hides it on leaving. Entering twice and leaving once ends with it hidden, because the
// component switches the button directly.
TEST(HorseControl, ShowsTheMountButtonWhileThePlayerIsInside) {
    Street s;
    SceneObject& sit = s.object("Mount");
    HorseControl& volume = s.object("HorseVolume").add_component<HorseControl>();
    volume.sit = sit;
    s.frame();
    EXPECT_FALSE(sit.active_self());
    BoxCollider& walker = s.touching("Walker", "Player");
    BoxCollider& other = s.touching("Helper", "Target");
    s.touch(volume, other, Street::enter);
    EXPECT_FALSE(sit.active_self());
    s.touch(volume, walker, Street::enter);
    s.touch(volume, walker, Street::enter);
    EXPECT_TRUE(sit.active_self());
    s.touch(volume, other, Street::exit);
    EXPECT_TRUE(sit.active_self());
    s.touch(volume, walker, Street::exit);
    EXPECT_FALSE(sit.active_self()) << "entries are not counted";
}

namespace {

// A horse with its stride handles at rest beside it, and a rider whose hand
// bones each have a finger one unit further out.
struct Stable : Street {
    // Members are initialised in the order they are declared, so horse has to stay above left and
    // right: handle() parents each of them to it.
    SceneObject& horse = object("Horse", {0, 0, 20});
    Animator& gait = horse.add_component<Animator>();
    HorseController& controller = horse.add_component<HorseController>();
    SceneObject& left = handle("StrideL", {-0.5f, 1, 0.3f});
    SceneObject& right = handle("StrideR", {0.5f, 1, 0.3f});
    IKStrides& strides = horse.add_component<IKStrides>();
    Animator& rider = player.add_component<Animator>();

    Stable() {
        gait.set_controller("horse");
        strides.StrideHandle_L = left;
        strides.StrideHandle_R = right;
        player.add_component<Rigidbody>().use_gravity = false;
        rider.bones = {{"LeftHand", "Hand_L"}, {"RightHand", "Hand_R"}};
        // With the finger one unit out, the left palm lies at x = -0.3 - 0.5 = -0.8 relative to
        // the player. That is half a unit from the bone itself, so a handle placed on the bone
        // instead of the palm would fail.
        hand("Hand_L", {-0.3f, 1.5f, 0.5f}, {-1, 0, 0});
        hand("Hand_R", {0.3f, 1.5f, 0.5f}, {1, 0, 0});
        frame();
    }

    SceneObject& handle(const char* name, Vec3 local) {
        SceneObject& o = object(name);
        o.set_parent(&horse);
        o.transform().set_local_position(local);
        return o;
    }

    void hand(const char* name, Vec3 local, Vec3 finger_offset) {
        SceneObject& h = object(name);
        h.set_parent(&player);
        h.transform().set_local_position(local);
        SceneObject& finger = object("Finger");
        finger.set_parent(&h);
        finger.transform().set_local_position(finger_offset);
    }

    // Works out the expected place from the world positions of the bone and its first child,
    // without using IKStrides. It checks for neither object, so it may be called only for hands
    // made by hand().
    Vec3 palm(const char* hand_name) const {
        const SceneObject& h = *player.find_child(hand_name);
        return (h.transform().position() + h.child(0)->transform().position()) / 2;
    }
};

}  // namespace

// {-3, 0, 0} differs from the rest position, so easing during the idle half would show as a
// change. Both halves must leave the handle alone, since on_frame returns before choosing a branch
// when nobody rides.
TEST(IKStrides, WithoutARiderTheHandlesStayWhereTheyAre) {
    Stable s;
    s.left.transform().set_local_position({-3, 0, 0});
    s.gait.set_bool("moving", true);
    s.run_seconds(0.5f);
    EXPECT_EQ(s.left.transform().local_position(), (Vec3{-3, 0, 0}));
    s.gait.set_bool("moving", false);
    s.run_seconds(0.5f);
    EXPECT_EQ(s.left.transform().local_position(), (Vec3{-3, 0, 0}));
    EXPECT_EQ(s.errors(), 0u);
}

// One frame is enough here because a moving horse's handles are set outright, not eased. The
// assertion on Trot makes sure that this branch is the one being tested.
TEST(IKStrides, TheHandlesSitInTheRidersPalmsWhileTheHorseIsNotIdle) {
    Stable s;
    s.controller.mount();
    s.gait.set_bool("moving", true);
    s.frame();
    ASSERT_EQ(s.gait.current_state().name, "Trot");
    expect_near(s.left.transform().position(), s.palm("Hand_L"), "left");
    expect_near(s.right.transform().position(), s.palm("Hand_R"), "right");
    EXPECT_EQ(s.errors(), 0u);
}

// The share is the frame time times five: 0.02 s gives 0.1 and 0.1 s gives 0.5. At 0.5 s the
// product is 2.5, yet the expected share is 1, so a long frame has to end at rest and not
// overshoot it.
TEST(IKStrides, AnIdleHorsesHandlesEaseBackToRestAtFiveTimesTheFrameTime) {
    struct Case {
        float frame;
        float share;  // of the way back in that frame
    };
    for (const Case c : {Case{0.02f, 0.1f}, Case{0.1f, 0.5f}, Case{0.2f, 1}, Case{0.5f, 1}}) {
        Stable s;
        s.controller.mount();
        s.gait.set_bool("moving", true);
        s.frame();
        const Vec3 held = s.left.transform().local_position();
        s.gait.set_bool("moving", false);
        s.world.step(c.frame);
        ASSERT_EQ(s.gait.current_state().name, "Stand");
        const Vec3 rest{-0.5f, 1, 0.3f};
        expect_near(s.left.transform().local_position(), held + (rest - held) * c.share, "left");
        // Only the left handle's held position was recorded, so the right one is compared only
        // when the whole way is covered and its starting point no longer matters.
        if (c.share == 1) expect_near(s.right.transform().local_position(), {0.5f, 1, 0.3f}, "right");
    }
}

namespace {

// A water volume and the player character with everything swimming switches.
struct Lake : Street {
    SceneObject& jump = object("JumpButton");
    FollowCamera& camera = object("GameCamera").add_component<FollowCamera>();
    Animator& body = player.add_component<Animator>();
    AudioSource& steps = player.add_component<AudioSource>();
    CharacterMovement& movement = player.add_component<CharacterMovement>();
    SwimmingAnimator& water = object("Lake").add_component<SwimmingAnimator>();
    BoxCollider& swimmer = player.add_component<BoxCollider>();

    Lake() {
        // Without gravity the player's height changes only when a test or the component writes it,
        // which the exact height checks rely on.
        player.get_component<Rigidbody>()->use_gravity = false;
        player.transform().set_position({3, 12, 4});
        body.set_controller("walking");
        water.General = "walking";
        water.Swimming = "swimming";
        water.Player = player;
        water.Jump_button = jump;
        water.Main_camera = camera;
        frame();
    }

    // The state that both leaving the water and GetCar must produce. The player's position is left
    // out, because neither of them puts it back.
    void expect_walking() const {
        EXPECT_EQ(body.controller, "walking");
        EXPECT_TRUE(steps.enabled());
        EXPECT_TRUE(jump.active_self());
        EXPECT_FLOAT_EQ(camera.target_offset.y, 1.7f);
        EXPECT_FLOAT_EQ(movement.move_speed_multiplier, 1.3f);
    }
};

}  // namespace

// Entering replaces only y, from 12 to 17.7, and keeps x and z. The height is then set to 17 by
// hand, so that a stay event or a later frame that lifted the player again would be noticed.
TEST(SwimmingAnimator, EnteringTheWaterMakesASwimmerAtTheWatersHeightOnce) {
    Lake s;
    s.touch(s.water, s.swimmer, Street::enter);
    EXPECT_EQ(s.body.controller, "swimming");
    EXPECT_EQ(s.body.current_state().name, "Swim");
    EXPECT_EQ(s.player.transform().position(), (Vec3{3, 17.7f, 4}));
    EXPECT_FALSE(s.steps.enabled());
    EXPECT_FALSE(s.jump.active_self());
    EXPECT_FLOAT_EQ(s.camera.target_offset.y, 2.2f);
    EXPECT_FLOAT_EQ(s.movement.move_speed_multiplier, 2.5f);

    s.player.transform().set_position({3, 17, 4});
    s.touch(s.water, s.swimmer, Street::stay);
    s.run_seconds(0.1f);
    EXPECT_FLOAT_EQ(s.player.transform().position().y, 17) << "later frames leave the height alone";

    s.touch(s.water, s.swimmer, Street::exit);
    s.expect_walking();
    EXPECT_FLOAT_EQ(s.player.transform().position().y, 17) << "leaving does not restore the height";
    EXPECT_EQ(s.errors(), 0u);
}

// Each value is first moved away from its walking setting, so a step that GetCar skipped would
// leave a visible difference. The position stays at {3, 12, 4}, as no swim took place.
TEST(SwimmingAnimator, GetCarRestoresWalkingEvenWithoutASwim) {
    Lake s;
    s.steps.set_enabled(false);
    s.jump.set_active(false);
    s.camera.target_offset.y = 3;
    s.movement.move_speed_multiplier = 1;
    s.body.set_controller("swimming");
    s.world.invoke(s.water, "GetCar");
    s.expect_walking();
    EXPECT_EQ(s.player.transform().position(), (Vec3{3, 12, 4}));
}

TEST(SwimmingAnimator, OnlyThePlayerCharacterSwims) {
    Lake s;
    BoxCollider& boat = s.touching("Boat", "Vehicle");
    s.touch(s.water, boat, Street::enter);
    EXPECT_EQ(s.body.controller, "walking");
    EXPECT_EQ(s.player.transform().position(), (Vec3{3, 12, 4}));
    // Restoring walking would show the jump button, so hiding it first makes an exit wrongly
    // accepted from the boat visible.
    s.jump.set_active(false);
    s.touch(s.water, boat, Street::exit);
    EXPECT_FALSE(s.jump.active_self());
}

// Shows the order of the switch: the controller and the height change before the footsteps are
// looked up, the jump button after. The failed lookup ends the rest of that callback and logs one
// error naming the missing component. The frame after destroy lets the removal take effect before
// the swimmer enters.
TEST(SwimmingAnimator, APlayerWithoutFootstepsStopsTheSwitchAtThatStep) {
    Lake s;
    s.world.destroy(s.steps);
    s.frame();
    s.touch(s.water, s.swimmer, Street::enter);
    EXPECT_EQ(s.body.controller, "swimming");
    EXPECT_FLOAT_EQ(s.player.transform().position().y, 17.7f);
    EXPECT_TRUE(s.jump.active_self()) << "the steps after the missing source are not taken";
    EXPECT_EQ(s.errors(), 1u);
    EXPECT_TRUE(s.world.log().contains("Player's AudioSource"));
}
