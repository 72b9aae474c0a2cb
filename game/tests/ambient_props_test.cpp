/*
 * Tests the small scenery behaviours: steady rotation, random tree turns, an animation started by
 * a trigger, motion blur switching and a particle effect played at the start. Each test builds its
 * own world with one or a few objects, steps it in fixed frames and reads the transform or the
 * engine component the behaviour acts on. The helper woken() puts components on an inactive object
 * and then activates it, so settings made in the callback are there when the components wake. The
 * last test covers objects that lack the part a behaviour needs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "engine/animation/animator.h"
#include "engine/core/class_registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/motion_blur.h"
#include "engine/render/particles.h"
#include "game/ambient/always_rotate.h"
#include "game/ambient/animator_on.h"
#include "game/ambient/blur_on_off.h"
#include "game/ambient/particle_play.h"
#include "game/tests/progress_hud.h"

using namespace engine;

namespace {

constexpr float props_frame = 0.02f;

// How far an angle read back in [0, 360) lies from `expected`.
float off(float angle, float expected) { return std::fabs(delta_angle(expected, angle)); }

// Adds the component as a scene load would: woken when the object activates.
template <class Add>
SceneObject& woken(World& world, const char* name, Add add) {
    SceneObject& o = world.create_object(name);
    o.set_active(false);
    add(o);
    o.set_active(true);
    return o;
}

// The first frame fixes the step at 5 * 0.02 = 0.1 degrees, so z goes from 50 to 49.9. The
// starting tilts of 30 and 20 about x and y are set to zero along the way.
TEST(AlwaysRotate, TurnsByTheStepOfItsFirstFrameAndLosesAnyTilt) {
    World world;
    SceneObject& fan = woken(world, "Fan", [](SceneObject& o) {
        o.transform().set_euler_angles({30, 20, 50});
        o.add_component<AlwaysRotate>();  // 5 degrees a second, fixed from the first frame
    });
    world.step(props_frame);
    Vec3 angles = fan.transform().euler_angles();
    EXPECT_LT(off(angles.x, 0), 1e-3f);
    EXPECT_LT(off(angles.y, 0), 1e-3f);
    EXPECT_LT(off(angles.z, 49.9f), 1e-3f);

    float expected = 49.9f;
    // The frame lengths vary on purpose: a rotation scaled by time would turn 0.25 degrees in the
    // 0.05 s frame, while the expected step stays 0.1.
    for (float later_frame : {0.05f, 0.01f, 0.1f, 0.02f}) {
        world.step(later_frame);
        expected -= 0.1f;
        EXPECT_LT(off(fan.transform().euler_angles().z, expected), 1e-3f) << "a frame of " << later_frame;
    }
}

TEST(TreeTurns, EachEnablingTurnsTheTreeOnceAboutItsOwnUpAxis) {
    World world;
    for (const char* name : {"rRotate_V1_Trees", "rRotate_V2_Trees", "rRotate_V3_Trees"}) {
        SCOPED_TRACE(name);
        // The slope lets the test tell a turn about the tree's own up axis from one about the
        // world's, which would leave x or z parts in the relative rotation.
        const Quat planted = Quat::euler(15, 0, 5);  // a tree on a slope
        Behaviour* turn = nullptr;
        SceneObject& tree = woken(world, name, [&](SceneObject& o) {
            o.transform().set_rotation(planted);
            // The three classes are created by their registered names, so one loop covers them
            // without their headers.
            turn = &o.add_component(ClassRegistry::global().find(name)->instantiate());
        });

        std::set<float> angles;
        for (int enabling = 0; enabling < 3; ++enabling) {
            // The first turn comes from activating the object. Each turn leaves the component
            // disabled, so enabling it again is what asks for the next one.
            if (enabling > 0) turn->set_enabled(true);
            EXPECT_FALSE(turn->enabled());
            // Relative to how it was planted the tree has only turned about its up axis.
            const Quat turned = planted.inverse() * tree.transform().rotation();
            // A rotation purely about y has zero x and z in its quaternion, whatever the angle.
            EXPECT_NEAR(turned.x, 0, 1e-5f);
            EXPECT_NEAR(turned.z, 0, 1e-5f);
            angles.insert(tree.transform().rotation().euler_angles().y);
            world.run_frames(3, props_frame);
        }
        EXPECT_EQ(angles.size(), 3u);  // a fresh random turn every time
        const Quat settled = tree.transform().rotation();
        // With the component disabled, further frames must leave the rotation exactly as it was.
        world.run_frames(5, props_frame);
        EXPECT_EQ(tree.transform().rotation(), settled);
    }
}

TEST(AnimatorON, TheAnimationStandsStillUntilAnythingEntersThenPlaysOn) {
    World world{ProgressHud::config()};
    SceneObject& door = woken(world, "Door", [](SceneObject& o) {
        o.add_component<Animator>().set_controller("horse_idle");
        o.add_component<BoxCollider>().is_trigger = true;
        o.add_component<AnimatorON>();
    });
    SceneObject& leaf = world.create_object("Leaf");
    // The leaf has no tag and no rigid body; the trigger messages are sent by hand, so physics
    // plays no part in this test.
    Collider& touch = leaf.add_component<SphereCollider>();
    Animator& anim = *door.get_component<Animator>();

    world.run_frames(10, props_frame);
    EXPECT_FALSE(anim.enabled());
    EXPECT_EQ(anim.current_state().normalized_time, 0);

    world.send_trigger(door, touch, TriggerPhase::enter);
    // The exit follows at once to show that leaving does not stop the animation again.
    world.send_trigger(door, touch, TriggerPhase::exit);
    world.run_frames(10, props_frame);
    EXPECT_TRUE(anim.enabled());
    // Ten frames of 0.02 s after the entry give 0.2; if the ten frames before it had counted as
    // well, this would read 0.4.
    EXPECT_NEAR(anim.current_state().normalized_time, 0.2f, 1e-4f);
}

TEST(BlurOnOff, SwitchesTheCamerasMotionBlur) {
    World world;
    SceneObject& camera = woken(world, "Camera", [](SceneObject& o) {
        o.add_component<MotionBlur>();
        o.add_component<BlurOnOff>();
    });
    Behaviour& blur = *camera.get_component<MotionBlur>();
    Behaviour& blur_switch = *camera.get_component<BlurOnOff>();
    // The switch is called by operation name, the way a scene control would reach it.
    world.invoke(blur_switch, "Blur_off");
    EXPECT_FALSE(blur.enabled());
    world.invoke(blur_switch, "Blur_on");
    EXPECT_TRUE(blur.enabled());
}

TEST(Particle_play, PlaysTheEffectBeforeTheFirstFrame) {
    World world;
    SceneObject& smoke = woken(world, "Smoke", [](SceneObject& o) {
        ParticleSystem& ps = o.add_component<ParticleSystem>();
        // The system must not start by itself, or the count of one would say nothing about
        // Particle_play.
        ps.play_on_wake = false;
        ps.duration = 2;
        o.add_component<Particle_play>();
    });
    world.step(props_frame);
    const ParticleSystem& ps = *smoke.get_component<ParticleSystem>();
    EXPECT_TRUE(ps.is_playing());
    EXPECT_EQ(ps.play_count(), 1);
    // Fifty more frames bring the total to 1.02 s, and the effect must not have been started a
    // second time.
    world.run_frames(50, props_frame);
    EXPECT_EQ(ps.play_count(), 1);
}

TEST(AmbientParts, AMissingPartOnTheObjectIsLoggedUnderItsName) {
    World world;
    SceneObject& bare = world.create_object("Bare");
    bare.set_active(false);
    bare.add_component<AnimatorON>();
    bare.add_component<Particle_play>();
    BlurOnOff& blur_switch = bare.add_component<BlurOnOff>();
    bare.set_active(true);
    world.step(props_frame);
    // The blur switch is used once here, and one line about its missing part is expected in the
    // log, as for the other two.
    world.invoke(blur_switch, "Blur_on");

    for (const char* part : {"AnimatorON.anim", "Particle_play.ps", "BlurOnOff's MotionBlur"})
        EXPECT_EQ(world.log().count(std::string("MissingReference: ") + part), 1u) << part;
}

}  // namespace
