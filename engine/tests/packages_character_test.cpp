/*
 * Walks a capsule character around a small physics scene and checks where its feet end up after
 * simulated time. Fed axis values drive it through its input component, relative to a camera when
 * there is one, and its movement component deals with ground, walls, low edges and jumps. Each
 * test builds its own scene, feeds input, runs the world and compares positions within a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/packages/character/character_input.h"
#include "engine/packages/character/character_movement.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/tests/run_seconds.h"

using namespace engine;

namespace {

// A floor whose top is at y = 0 and a character standing on it at the origin,
// facing +z: capsule 1.8 high, 0.3 wide, feet at its object's position.
struct Yard {
    World world;
    SceneObject& floor = world.create_object("Floor");
    SceneObject& hero = world.create_object("Hero");
    CharacterMovement* movement = nullptr;
    CharacterInput* input = nullptr;

    Yard() {
        // Centred at -0.5 and 1 high, so the top face lies at y = 0.
        block(floor, {0, -0.5f, 0}, {100, 1, 100});
        // Kept inactive while its components are added and sized, so their wake hooks run on
        // activation and see the final capsule.
        hero.set_active(false);
        auto& capsule = hero.add_component<CapsuleCollider>();
        // Half the height: the capsule's bottom is at 0.9 - 1.8 / 2 = 0, level with the object's
        // position.
        capsule.center = {0, 0.9f, 0};
        capsule.height = 1.8f;
        capsule.radius = 0.3f;
        movement = &hero.add_component<CharacterMovement>();
        input = &hero.add_component<CharacterInput>();
        hero.set_active(true);
    }
    void block(SceneObject& o, Vec3 position, Vec3 size) {
        o.transform().set_position(position);
        o.add_component<BoxCollider>().size = size;
        // The object is already active when the collider is added, and size is a plain field, so
        // the collider has to be told that it changed.
        o.get_component<BoxCollider>()->shape_changed();
    }
    SceneObject& wall(Vec3 position, Vec3 size) {
        SceneObject& w = world.create_object("Wall");
        block(w, position, size);
        return w;
    }
    // Sets both axes each time, so nothing carries over from an earlier walk; zeros bring the
    // character to a stop.
    void walk(float horizontal, float vertical, float seconds) {
        world.input().feed_axis("Horizontal", horizontal);
        world.input().feed_axis("Vertical", vertical);
        run_seconds(world, seconds);
    }
    Vec3 feet() const { return hero.transform().position(); }
};

}  // namespace

TEST(CharacterMovement, WalksByTheAxesScaledByTheMultiplier) {
    struct Case {
        float horizontal, vertical, multiplier;
        Vec3 after_one_second;  // at the default 4 units a second
    };
    // Distance is axis times multiplier times 4: 1 x 2.5 x 4 gives 10, and half an axis gives half
    // the speed.
    const Case cases[] = {
        {0, 1, 1, {0, 0, 4}},
        {0, 1, 2.5f, {0, 0, 10}},
        {-1, 0, 1.3f, {-5.2f, 0, 0}},
        {0, -0.5f, 1, {0, 0, -2}},
        {1, 1, 1, {4 * 0.70710678f, 0, 4 * 0.70710678f}},  // no faster on the diagonal
    };
    for (const Case& c : cases) {
        Yard y;
        y.movement->move_speed_multiplier = c.multiplier;
        y.world.step(0.02f);
        y.walk(c.horizontal, c.vertical, 1);
        EXPECT_NEAR(distance(y.feet(), c.after_one_second), 0, 0.1)
            << c.horizontal << "," << c.vertical << " x" << c.multiplier << " got " << to_string(y.feet());
        // Normalising leaves only the heading, so the row that walks towards -z checks that the
        // character turns round and does not back away.
        Vec3 direction = c.after_one_second.normalized();
        EXPECT_NEAR(angle_between(y.hero.transform().forward(), direction), 0, 1) << "faces where it walks";
    }
}

TEST(CharacterMovement, StaysOnTheGroundAndRestsWithoutVelocity) {
    Yard y;
    y.hero.transform().set_position({0, 0.15f, 0});  // just above the floor
    y.world.run_frames(10, 0.02f);
    EXPECT_NEAR(y.feet().y, 0, 1e-4);
    EXPECT_TRUE(y.movement->grounded());
    // An exact comparison, so no trace of the drop or of gravity may remain in the velocity.
    EXPECT_EQ(y.movement->velocity(), Vec3{}) << "a follow camera sees no speed at rest";

    y.walk(0, 1, 1);
    EXPECT_NEAR(y.feet().y, 0, 1e-4);
    EXPECT_NEAR(y.movement->velocity().y, 0, 1e-6);
    // The vertical part was just found to be nearly 0, so this length is the speed along the
    // ground.
    EXPECT_NEAR(y.movement->velocity().length(), 4, 1e-4);
}

TEST(CharacterMovement, StepsUpLowEdgesAndFallsOffHighOnes) {
    Yard y;
    y.wall({0, 0.1f, 3}, {4, 0.2f, 2});  // a kerb 0.2 high from z = 2 to 4
    y.wall({0, 5, 12}, {40, 1, 10});     // a roof far above, out of reach
    // 0.75 seconds at 4 units a second reaches z = 3, the middle of the kerb.
    y.walk(0, 1, 0.75f);
    EXPECT_NEAR(y.feet().y, 0.2f, 1e-3) << "on the kerb at " << to_string(y.feet());
    y.walk(0, 1, 0.5f);
    // The kerb ends at z = 4 and the capsule's radius is 0.3, so beyond 4.3 no part of it is still
    // over the edge.
    EXPECT_GT(y.feet().z, 4.3f);
    y.walk(0, 0, 0.5f);
    EXPECT_NEAR(y.feet().y, 0, 1e-3) << "back down on the floor";

    Yard ledge;
    // Starts 3 units up with nothing beneath it, so after 0.2 seconds it must be falling and not
    // pulled down to the floor.
    ledge.hero.transform().set_position({0, 3, 0});
    ledge.world.run_frames(10, 0.02f);
    EXPECT_FALSE(ledge.movement->grounded());
    EXPECT_LT(ledge.movement->velocity().y, -1) << "falling";
    ledge.world.run_frames(60, 0.02f);
    EXPECT_NEAR(ledge.feet().y, 0, 1e-3);
    EXPECT_TRUE(ledge.movement->grounded());
}

TEST(CharacterMovement, IsStoppedByAWallAndSlidesAlongIt) {
    Yard y;
    y.wall({0, 1, 3}, {10, 2, 1});  // its near face at z = 2.5
    // Two seconds would carry it 8 units, so the wall stops it and not the end of the walk.
    y.walk(0, 1, 2);
    EXPECT_NEAR(y.feet().z, 2.5f - 0.3f, 0.02) << "the capsule touches the wall";
    EXPECT_NEAR(y.feet().x, 0, 1e-3);
    EXPECT_NEAR(y.feet().y, 0, 1e-3);

    y.walk(1, 1, 0.5f);  // pressed diagonally against it
    EXPECT_NEAR(y.feet().z, 2.2f, 0.02);
    // Without the wall, half a second on the diagonal gives 4 x 0.707 x 0.5 = 1.4 sideways; more
    // than 1 shows that contact leaves most of it.
    EXPECT_GT(y.feet().x, 1);
}

TEST(CharacterMovement, StandsStillWithoutInputOrWhileKinematic) {
    Yard y;
    y.input->set_enabled(false);  // an exercise freezes walking
    y.walk(0, 1, 0.5f);
    EXPECT_NEAR(distance(y.feet(), {}), 0, 1e-4);
    EXPECT_EQ(y.movement->velocity(), Vec3{});

    y.input->set_enabled(true);
    y.hero.get_component<Rigidbody>()->is_kinematic = true;  // seated
    y.walk(0, 1, 0.5f);
    EXPECT_NEAR(distance(y.feet(), {}), 0, 1e-4);

    // The walk that follows covers just 4 x 0.5 = 2 units, so the two blocked walks stored up no
    // motion to be released now.
    y.hero.get_component<Rigidbody>()->is_kinematic = false;
    y.walk(0, 1, 0.5f);
    EXPECT_NEAR(y.feet().z, 2, 0.05);

    // The axes are still held and the body was moving, so its velocity has to go when the movement
    // is switched off, or it would glide past z = 2.
    y.movement->set_enabled(false);  // mid-walk
    y.walk(0, 1, 0.5f);
    EXPECT_NEAR(y.feet().z, 2, 0.05) << "the body does not slide on";
    EXPECT_NEAR(y.feet().y, 0, 1e-3);
}

TEST(CharacterMovement, JumpsOnlyFromTheGround) {
    Yard y;
    // One step lets the character find the ground first, since a jump is taken only when it is
    // grounded.
    y.world.step(0.02f);
    y.input->jump();
    y.world.run_frames(10, 0.02f);
    // The height 0.2 seconds after the jump, not necessarily its peak.
    float top = y.feet().y;
    EXPECT_GT(top, 0.5f);
    y.input->jump();  // in the air: ignored
    y.world.run_frames(100, 0.02f);
    EXPECT_NEAR(y.feet().y, 0, 1e-3);
    EXPECT_TRUE(y.movement->grounded());
}

TEST(CharacterInput, WalksRelativeToTheCameraHeading) {
    Yard y;
    SceneObject& eye = y.world.create_object("Eye");
    // Only the heading counts: the downward tilt of 30 must neither shorten the walk nor push it
    // into the floor, so the full 4 units go along +x.
    eye.transform().set_euler_angles({30, 90, 0});  // looking down towards +x
    y.input->camera = eye;
    y.walk(0, 1, 1);
    EXPECT_NEAR(distance(y.feet(), {4, 0, 0}), 0, 0.1) << to_string(y.feet());

    Yard main;
    SceneObject& game_camera = main.world.create_object("GameCamera");
    // The input's camera is left unset here, so the heading comes from the camera object with this
    // tag.
    game_camera.set_tag("MainCamera");
    game_camera.add_component<Camera>();
    game_camera.transform().set_euler_angles({0, 180, 0});
    main.walk(1, 0, 1);  // right of a camera looking towards -z is -x
    EXPECT_NEAR(distance(main.feet(), {-4, 0, 0}), 0, 0.1) << to_string(main.feet());
}

TEST(CharacterMovement, GivesTheCharacterABodyWhenItHasNone) {
    Yard y;
    // Yard adds no Rigidbody itself, so one found here came with the character's components.
    auto* body = y.hero.get_component<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->is_kinematic);
}
