/*
 * Seats a rider on a horse, steers it and lets the rider off, checking what changes hands on the
 * way. mount() moves the rider under the saddle, makes its body kinematic and turns its walking
 * input off, and dismount() undoes all three. The axes move the horse only between those two
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/packages/character/character_input.h"
#include "engine/packages/horse/horse_controller.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

struct Stable {
    World world;
    SceneObject& rider = world.create_object("Rider");
    SceneObject& horse = world.create_object("Horse");
    SceneObject& saddle = world.create_object("Saddle");
    Animator& rider_anim = rider.add_component<Animator>();
    Rigidbody& rider_body = rider.add_component<Rigidbody>();
    CharacterInput& rider_input = rider.add_component<CharacterInput>();
    HorseController& controller = horse.add_component<HorseController>();

    Stable() {
        rider.set_tag("Player");
        rider.transform().set_position({4, 0, 0});
        // Without gravity the rider's body stays at ground height while the world steps before
        // mounting.
        rider_body.use_gravity = false;
        saddle.set_parent(&horse);
        saddle.transform().set_local_position({0, 1.2f, 0});
        controller.saddle = saddle;
        world.step(0.02f);
    }
};

}  // namespace

TEST(HorseController, RiderAnimatorIsEmptyUntilMountedAndAfterDismounting) {
    Stable s;
    s.world.run_frames(5, 0.02f);
    EXPECT_FALSE(s.controller.rider_animator);
    EXPECT_FALSE(s.controller.ridden());

    s.controller.mount();
    EXPECT_EQ(s.controller.rider_animator.try_get(), &s.rider_anim);
    EXPECT_EQ(s.controller.rider(), &s.rider);
    EXPECT_EQ(s.rider.parent(), &s.saddle);
    // The saddle's place in the world, not the rider's old one at x = 4: the rider is moved onto
    // the saddle as well as parented to it.
    EXPECT_EQ(s.rider.transform().position(), (Vec3{0, 1.2f, 0}));
    EXPECT_TRUE(s.rider_body.is_kinematic);
    EXPECT_FALSE(s.rider_input.enabled()) << "a rider does not walk";

    s.controller.dismount();
    EXPECT_FALSE(s.controller.rider_animator);
    EXPECT_FALSE(s.controller.ridden());
    EXPECT_EQ(s.rider.parent(), nullptr);
    // The rider is set down 1.5 to the horse's left, which is -x as it faces +z, and back at
    // ground height.
    EXPECT_NEAR(distance(s.rider.transform().position(), {-1.5f, 0, 0}), 0, 1e-5);
    EXPECT_FALSE(s.rider_body.is_kinematic);
    EXPECT_TRUE(s.rider_input.enabled());
}

TEST(HorseController, IsSteeredFromTheAxesOnlyWhileRidden) {
    Stable s;
    s.world.input().feed_axis("Vertical", 1);
    s.world.run_frames(25, 0.02f);
    EXPECT_EQ(s.horse.transform().position(), Vec3{});

    s.controller.sleeping = true;
    s.controller.idle_cycles = 2;
    s.controller.mount();
    s.world.run_frames(50, 0.02f);
    // One second of full forward input covers 7 units.
    EXPECT_NEAR(s.horse.transform().position().z, 7, 1e-3);
    EXPECT_FALSE(s.controller.sleeping) << "riding wakes the horse";
    EXPECT_EQ(s.controller.idle_cycles, 0);

    s.world.input().feed_axis("Vertical", 0);
    s.world.input().feed_axis("Horizontal", 1);
    s.world.run_frames(25, 0.02f);
    // Half a second of full turn gives 60 degrees, with no forward input needed.
    EXPECT_NEAR(s.horse.transform().euler_angles().y, 60, 1e-2);
}

TEST(HorseController, MountingWithNobodyToSeatIsAnError) {
    World world;
    auto& controller = world.create_object("Horse").add_component<HorseController>();
    EXPECT_THROW(controller.mount(), MissingReference);
    // A failed mount must leave the controller as it was, with no rider half seated.
    EXPECT_FALSE(controller.rider_animator);
}
