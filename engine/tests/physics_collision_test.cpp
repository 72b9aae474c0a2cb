/*
 * Checks what happens when shapes meet: the contacts reported, who hears of them and in what
 * order, where bodies come to rest, and how bodies can be added, removed or carried by others. The
 * scenes are put together with small helpers from the fixture. Event logs on the objects write
 * into one shared list of lines, which shows the order across objects, while each log also keeps
 * its own collision records for the details.
 */
#include <gtest/gtest.h>

#include "engine/tests/physics_fixture.h"

using namespace physics_test;

namespace {

// A static floor whose top face lies at y = 0.5.
struct Floor {
    // Declared before the world so that it is destroyed after it; the logs in the world hold a
    // pointer to this list.
    std::vector<std::string> log;
    World world;
    SceneObject& floor = make(world, "Floor", {0, 0, 0});
    Floor() {
        box(floor, {10, 1, 10});
        floor.add_component<EventLog>(&log);
    }
    EventLog& floor_log() { return *floor.get_component<EventLog>(); }
};

// Gravity is switched on here; bodies that should move in a straight line are made with body
// alone.
Rigidbody& falling(SceneObject& o) {
    Rigidbody& b = body(o, false);
    b.use_gravity = true;
    return b;
}

}  // namespace

TEST(PhysicsCollision, FallingBallEntersOnceWithContactAndComesToRest) {
    Floor s;
    SceneObject& ball = make(s.world, "Ball", {0, 3, 0});
    sphere(ball, 0.5f);
    Rigidbody& b = falling(ball);
    EventLog& ball_log = ball.add_component<EventLog>(&s.log);

    s.world.run_frames(150, 0.02f);
    // One line for each object, although the ball goes on lying on the floor for the rest of the 3
    // seconds.
    EXPECT_EQ(s.log, (Events{"Floor.hit(Ball)", "Ball.hit(Floor)"}));
    ASSERT_EQ(ball_log.collisions.size(), 1u);
    const Collision& hit = ball_log.collisions[0];
    EXPECT_EQ(&hit.object(), &s.floor);
    // Null because the floor has a collider but no body of its own.
    EXPECT_EQ(hit.rigidbody, nullptr);
    ASSERT_EQ(hit.contacts.size(), 1u);
    EXPECT_NEAR(hit.contacts[0].point.y, 0.5f, 0.2f);
    EXPECT_NEAR(hit.contacts[0].point.x, 0, 1e-4f);
    EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-4f);  // from the floor towards the ball
    EXPECT_LT(hit.contacts[0].separation, 0);
    EXPECT_EQ(hit.contacts[0].this_collider, ball.get_component<SphereCollider>());
    // The speed of the impact, not what is left after it.
    EXPECT_LT(hit.relative_velocity.y, -6);

    // The floor sees the same hit mirrored: normal and relative velocity have the opposite sign.
    const Collision& seen_by_floor = s.floor_log().collisions.at(0);
    EXPECT_EQ(seen_by_floor.rigidbody, &b);
    EXPECT_NEAR(seen_by_floor.contacts.at(0).normal.y, -1, 1e-4f);
    EXPECT_GT(seen_by_floor.relative_velocity.y, 6);

    // The floor's top at 0.5 plus the radius of 0.5.
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.01f);
    EXPECT_NEAR(b.velocity.length(), 0, 0.25f);
}

TEST(PhysicsCollision, BoxLandingFlatTouchesAtItsFourLowerCorners) {
    Floor s;
    SceneObject& crate = make(s.world, "Crate", {1, 2, 1});
    box(crate, {1, 1, 1});
    falling(crate);
    EventLog& crate_log = crate.add_component<EventLog>(&s.log);
    s.world.run_frames(60, 0.02f);
    ASSERT_EQ(crate_log.collisions.size(), 1u);
    const auto& contacts = crate_log.collisions[0].contacts;
    ASSERT_EQ(contacts.size(), 4u);
    for (const ContactPoint& c : contacts) {
        EXPECT_NEAR(c.point.y, 0.5f, 0.2f);
        // The crate is centred on 1 and is 1 wide, so its corners lie at 0.5 and 1.5 along both
        // axes.
        EXPECT_NEAR(std::fabs(c.point.x - 1), 0.5f, 1e-3f);
        EXPECT_NEAR(std::fabs(c.point.z - 1), 0.5f, 1e-3f);
    }
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.01f);
}

TEST(PhysicsCollision, ReachesTheColliderAndItsBodyObjects) {
    Floor s;
    SceneObject& car = make(s.world, "Car", {0, 3, 0});
    falling(car);
    car.add_component<EventLog>(&s.log);
    SceneObject& bumper = make(s.world, "Bumper", {0, 3, 0});
    bumper.set_parent(&car);
    box(bumper, {1, 1, 1});
    bumper.add_component<EventLog>(&s.log);
    s.world.run_frames(60, 0.02f);
    // The floor names the object with the collider. On the other side both that object and the one
    // that owns the body are told, the collider's first.
    EXPECT_EQ(s.log, (Events{"Floor.hit(Bumper)", "Bumper.hit(Floor)", "Car.hit(Floor)"}));
}

TEST(PhysicsCollision, KinematicBodiesAreMovedOnlyByScripts) {
    Floor s;
    SceneObject& lift = make(s.world, "Lift", {0, 3, 0});
    box(lift, {1, 1, 1});
    Rigidbody& b = falling(lift);
    // The flag has to override both gravity and the velocity set next, which alone would bring the
    // lift to the floor in 0.4 seconds.
    b.is_kinematic = true;
    b.velocity = {0, -5, 0};
    s.world.run_frames(50, 0.02f);
    EXPECT_EQ(lift.transform().position(), (Vec3{0, 3, 0}));
    EXPECT_TRUE(s.log.empty());
}

// A driver's kinematic body seated inside its moving car neither pushes it
// nor hits it; the car still hits a wall, and so would anything else.
TEST(PhysicsCollision, ABodyDoesNotCollideWithOneItCarries) {
    Floor s;
    SceneObject& car = make(s.world, "Car", {0, 2, 0});
    box(car, {2, 1, 4});
    body(car, false, {0, 0, 5});
    car.add_component<EventLog>(&s.log);
    SceneObject& driver = make(s.world, "Driver", {0, 2, 0});
    driver.set_parent(&car);
    // Taller than the car, so it sticks out 0.5 above and below and overlaps the car's box from
    // the start.
    box(driver, {0.7f, 2, 0.7f});
    body(driver, true);
    driver.add_component<EventLog>(&s.log);
    SceneObject& wall = make(s.world, "Wall", {0, 2, 6});
    box(wall, {4, 2, 1});

    s.world.run_frames(10, 0.02f);
    EXPECT_NEAR(car.transform().position().x, 0, 1e-5f) << "not pushed sideways by its driver";
    // Ten frames at 5 units a second make exactly one unit, so the driver has not slowed the car
    // either.
    EXPECT_NEAR(car.transform().position().z, 1, 1e-4f);
    EXPECT_TRUE(s.log.empty()) << ::testing::PrintToString(s.log);
    s.world.run_frames(40, 0.02f);
    // The wall's near face is at 5.5 and the car's front is 2 ahead of its middle.
    EXPECT_NEAR(car.transform().position().z, 3.5f, 0.01f) << "stopped by the wall";
    EXPECT_EQ(s.log, (Events{"Car.hit(Wall)"}));
}

TEST(PhysicsCollision, BodyAddedAndRemovedAtRunTime) {
    Floor s;
    SceneObject& prop = make(s.world, "Prop", {0, 3, 0});
    box(prop, {1, 1, 1});
    Physics& physics = s.world.service<Physics>();
    s.world.run_frames(5, 0.02f);
    EXPECT_EQ(prop.transform().position().y, 3.0f);
    // A collider without a body counts as static, here the prop and the floor. With a body the
    // prop leaves that count, and it returns when the body is gone.
    EXPECT_EQ(physics.static_count(), 2u);

    Rigidbody& b = prop.add_component<Rigidbody>();
    b.mass = 50;
    s.world.run_frames(20, 0.02f);
    EXPECT_LT(prop.transform().position().y, 2.5f);
    EXPECT_EQ(physics.static_count(), 1u);

    s.world.destroy(b);
    s.world.step(0.02f);  // falls one more step; the body goes as the frame ends
    float y = prop.transform().position().y;
    s.world.run_frames(10, 0.02f);
    EXPECT_EQ(physics.static_count(), 2u);
    EXPECT_EQ(prop.transform().position().y, y);  // frozen where it was
    // Shows that the collider lies where the prop stopped, not where it was when it last counted
    // as static.
    auto hit = physics.ray_cast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->object(), &prop);
    EXPECT_NEAR(hit->point.y, y + 0.5f, 1e-4f);
}

TEST(PhysicsCollision, BadVelocityStopsTheBodyWithALogLine) {
    Floor s;
    SceneObject& ball = make(s.world, "Ball", {0, 3, 0});
    sphere(ball, 0.5f);
    Rigidbody& b = falling(ball);
    b.velocity = {NAN, 0, 0};
    s.world.step(0.02f);
    EXPECT_TRUE(is_finite(ball.transform().position()));
    // The whole velocity is cleared, not just the bad part, and gravity adds nothing to it in this
    // step.
    EXPECT_EQ(b.velocity, Vec3{});
    bool logged = false;
    for (const auto& line : s.world.log().lines())
        logged |= line.text.find("'Ball'") != std::string::npos && line.text.find("not finite") != std::string::npos;
    EXPECT_TRUE(logged);
}
