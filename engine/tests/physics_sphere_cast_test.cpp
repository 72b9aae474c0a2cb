/*
 * Casts spheres through small scenes and compares the hits with contact distances worked out by
 * geometry. The first test builds its shapes in one world and activates them one at a time, so a
 * single set of casts serves them all. The second keeps its whole scene active and varies the ray,
 * radius, mask and ignored object to see which collider is left to hit. Distances are how far the
 * sphere's centre travels, not how far away the surface is.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "engine/tests/physics_fixture.h"

using namespace physics_test;

// A sphere of radius 0.5 moving along +z from the origin.
TEST(PhysicsSphereCast, StopsWhereTheSphereFirstTouchesEachShape) {
    World world;
    Physics& physics = world.service<Physics>();
    SceneObject& face = make(world, "Face", {0, 0, 5});
    box(face, {4, 4, 1});
    SceneObject& edge = make(world, "Edge", {1.2f, 0.0f, 5});  // its edge x = 0.2 the sphere's side meets
    box(edge, {2, 4, 1});
    SceneObject& corner = make(world, "Corner", {1.2f, 1.2f, 5});  // its corner (0.2, 0.2) off the sphere's path
    box(corner, {2, 2, 1});
    SceneObject& ball = make(world, "Ball", {0.8f, 0, 5});
    sphere(ball, 0.5f);
    SceneObject& beside = make(world, "Beside", {1.1f, 0, 5});  // 0.1 clear of the sphere all the way
    box(beside, {1, 4, 4});

    struct Case {
        SceneObject* only;  // the one collider left active
        float distance;     // the centre's travel
        Vec3 normal;
    };
    // The sphere touches when its centre is 0.5 from the edge at x = 0.2, z = 4.5. The sideways
    // part is 0.2, so the part along z is sqrt(0.21), about 0.458, and the travel about 4.042. The
    // corner is 0.2 off in both x and y, which leaves sqrt(0.17) and a travel of about 4.088.
    const float edge_travel = 4.5f - std::sqrt(0.25f - 0.2f * 0.2f);
    const float corner_travel = 4.5f - std::sqrt(0.25f - 2 * 0.2f * 0.2f);
    // Two radii of 0.5 touch when the centres are 1 apart. With 0.8 of that sideways, 0.6 remains
    // along z, so the travel is 4.4.
    const float ball_travel = 5 - std::sqrt(1 - 0.8f * 0.8f);
    // Normals point from the contact back to the sphere's centre, hence the negative z. A distance
    // of -1 marks a case that must miss, and its normal is not read.
    const Case cases[] = {
        {&face, 4, {0, 0, -1}},
        {&edge, edge_travel, Vec3{-0.2f, 0, -(4.5f - edge_travel)}.normalized()},
        {&corner, corner_travel, Vec3{-0.2f, -0.2f, -(4.5f - corner_travel)}.normalized()},
        {&ball, ball_travel, Vec3{-0.8f, 0, -(5 - ball_travel)}.normalized()},
        {&beside, -1, {}},
    };
    for (const Case& c : cases) {
        // The shapes overlap on the sphere's path, so the others have to be inactive or a nearer
        // one could take the hit.
        for (SceneObject* o : {&face, &edge, &corner, &ball, &beside}) o->set_active(o == c.only);
        // The direction has length 3 on purpose: the expected distances are in world units, so
        // they hold only if the cast does not scale with the direction's length.
        auto hit = physics.sphere_cast({{0, 0, 0}, {0, 0, 3}}, 0.5f, 10);
        if (c.distance < 0) {
            EXPECT_FALSE(hit) << c.only->name();
            continue;
        }
        ASSERT_TRUE(hit) << c.only->name();
        EXPECT_EQ(&hit->object(), c.only);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.only->name();
        EXPECT_NEAR(distance(hit->normal, c.normal), 0, 1e-3f) << c.only->name();
        EXPECT_NEAR(distance(hit->point, Vec3{0, 0, c.distance} - c.normal * 0.5f), 0, 1e-3f) << "on the sphere";
        // The reach limits the centre's travel, so a cast that ends 0.01 before the contact finds
        // nothing.
        EXPECT_FALSE(physics.sphere_cast({{0, 0, 0}, {0, 0, 1}}, 0.5f, c.distance - 0.01f)) << "short of it";
    }
}

TEST(PhysicsSphereCast, SkipsWhatItStartsTouchingTheIgnoredHierarchyAndOtherLayers) {
    World world;
    Physics& physics = world.service<Physics>();
    SceneObject& body = make(world, "Body", {0, 0, 0});
    body.add_component<Rigidbody>().is_kinematic = true;
    SceneObject& arm = make(world, "Arm", {0, 0, 2});
    arm.set_parent(&body);
    box(arm, {1, 1, 1});
    // The near face lies at z = -0.55 + 0.1 = -0.45. A radius of 0.5 overlaps it by 0.05 and one
    // of 0.4 stays 0.05 clear, which is what separates the two casts behind.
    SceneObject& touching = make(world, "Touching", {0, 0, -0.55f});  // 0.05 into the sphere at the start
    box(touching, {4, 4, 0.2f});
    SceneObject& wall = make(world, "Wall", {0, 0, 6});
    wall.set_layer(8);
    box(wall, {4, 4, 1});
    const Ray ahead{{0, 0, 0}, {0, 0, 1}}, behind{{0, 0, 0}, {0, 0, -1}};

    EXPECT_EQ(&physics.sphere_cast(ahead, 0.5f, 10)->object(), &arm);
    // Ignoring Body also drops its child Arm, so the cast runs on to the wall on layer 8. The next
    // check narrows the mask to layer 0, which removes the wall as well.
    EXPECT_EQ(&physics.sphere_cast(ahead, 0.5f, 10, default_ray_mask, TriggerQuery::ignore, &body)->object(), &wall);
    EXPECT_FALSE(physics.sphere_cast(ahead, 0.5f, 10, LayerMask::of({0}), TriggerQuery::ignore, &body));
    EXPECT_FALSE(physics.sphere_cast(behind, 0.5f, 10)) << "touched at the start";
    EXPECT_EQ(&physics.sphere_cast(behind, 0.4f, 10)->object(), &touching) << "clear of it at the start";
    EXPECT_FALSE(physics.sphere_cast({{0, 0, 0}, {0, 0, 0}}, 0.5f, 10)) << "no direction";
    EXPECT_FALSE(physics.sphere_cast(ahead, NAN, 10));
}
