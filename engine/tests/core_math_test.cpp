// The maths every other part stands on, checked against the conventions of
// engine/core/math.h: left-handed, +y up, +z forward, +x right; Euler angles
// (pitch, yaw, roll) in degrees applied z, then x, then y.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/math.h"
#include "engine/tests/expect_near.h"

using namespace engine;

namespace {

// One step of the critically damped spring, in doubles, from the formula
// the engine promises: omega = 2 / smooth_time, x = omega * dt and the decay
// 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
double spring_step(double current, double target, double& velocity, double smooth_time, double dt) {
    const double omega = 2 / smooth_time;
    const double x = omega * dt;
    const double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    const double change = current - target;
    const double temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    return target + (change + temp) * decay;
}

// Two angles as the same direction on the circle.
void expect_same_angles(Vec3 actual, Vec3 expected, float tolerance = 1e-2f) {
    EXPECT_NEAR(delta_angle(actual.x, expected.x), 0, tolerance) << to_string(actual);
    EXPECT_NEAR(delta_angle(actual.y, expected.y), 0, tolerance) << to_string(actual);
    EXPECT_NEAR(delta_angle(actual.z, expected.z), 0, tolerance) << to_string(actual);
}

void expect_same_rotation(Quat actual, Quat expected) {
    EXPECT_NEAR(angle_between(actual, expected), 0, 1e-2f) << to_string(actual.euler_angles());
}

}  // namespace

TEST(Math, SmoothDampTakesTheSpringStepOfItsFormula) {
    struct Case {
        float current, target, velocity, smooth_time, dt;
    } cases[] = {
        {0, 10, 0, 0.3f, 0.02f},     // from rest
        {10, 0, -5, 0.3f, 0.02f},    // moving down, already on the way
        {-4, 6, 20, 1.0f, 0.1f},     // a long step
        {3, 2.5f, 0, 0.05f, 0.02f},  // short smoothing, x = 0.8
        {0, 1, 0, 0.2f, 0.5f},       // x = 5: the cubic term dominates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target << " v " << c.velocity << " time "
                                        << c.smooth_time << " dt " << c.dt);
        float velocity = c.velocity;
        double expected_velocity = c.velocity;
        const double expected = spring_step(c.current, c.target, expected_velocity, c.smooth_time, c.dt);
        EXPECT_NEAR(smooth_damp(c.current, c.target, velocity, c.smooth_time, c.dt), expected, 1e-5);
        EXPECT_NEAR(velocity, expected_velocity, 1e-4);

        // The vector step is the same spring on each axis.
        Vec3 v3{c.velocity, 0, -c.velocity};
        double vx = c.velocity, vz = -c.velocity;
        const Vec3 out =
            smooth_damp(Vec3{c.current, 1, -c.current}, Vec3{c.target, 1, -c.target}, v3, c.smooth_time, c.dt);
        expect_near(out,
                    Vec3{float(spring_step(c.current, c.target, vx, c.smooth_time, c.dt)), 1,
                         float(spring_step(-c.current, -c.target, vz, c.smooth_time, c.dt))},
                    1e-4f);
        expect_near(v3, Vec3{float(vx), 0, float(vz)}, 1e-3f);
    }
}

TEST(Math, SmoothDampNeverOvershootsAndHoldsItsSpeedLimit) {
    // Far too fast for the distance: it stops on the target, at rest.
    float velocity = 500;
    EXPECT_EQ(smooth_damp(0, 1, velocity, 0.3f, 0.02f), 1.0f);
    EXPECT_EQ(velocity, 0.0f);
    Vec3 velocity3{0, 0, -500};
    EXPECT_EQ(smooth_damp(Vec3{0, 0, 0}, Vec3{0, 0, -1}, velocity3, 0.3f, 0.02f), (Vec3{0, 0, -1}));
    EXPECT_EQ(velocity3, Vec3::zero());

    // A limit of 2 per second over a smoothing time of 1 s: the target is
    // taken as no more than 2 away.
    velocity = 0;
    double expected_velocity = 0;
    EXPECT_NEAR(smooth_damp(0, 100, velocity, 1, 0.1f, 2), spring_step(0, 2, expected_velocity, 1, 0.1), 1e-5);
    EXPECT_NEAR(velocity, expected_velocity, 1e-5);
}

TEST(Math, SmoothDampAngleTurnsTheShortWayRound) {
    float by_angle = 0, by_value = 0;
    const float turned = smooth_damp_angle(350, 10, by_angle, 0.3f, 0.02f);
    EXPECT_GT(turned, 350.0f) << "through 360, not back through 180";
    EXPECT_FLOAT_EQ(turned, smooth_damp(350, 370, by_value, 0.3f, 0.02f));
    EXPECT_FLOAT_EQ(by_angle, by_value);
}

TEST(Math, EulerAnglesFollowTheStatedAxesAndOrder) {
    struct Case {
        const char* what;
        Vec3 euler;
        Vec3 direction, expected;
    } cases[] = {
        {"a positive yaw turns forward to the right", {0, 90, 0}, Vec3::forward(), Vec3::right()},
        {"a positive pitch looks down", {30, 0, 0}, Vec3::forward(), {0, -0.5f, 0.8660254f}},
        {"a positive roll tips up to the left", {0, 0, 90}, Vec3::up(), {-1, 0, 0}},
        {"pitch before yaw", {90, 90, 0}, Vec3::forward(), {0, -1, 0}},
        {"roll before yaw", {0, 90, 90}, Vec3::up(), Vec3::forward()},
        {"roll before pitch", {90, 0, 90}, Vec3::right(), Vec3::forward()},
    };
    for (const Case& c : cases) expect_near(Quat::euler(c.euler) * c.direction, c.expected, c.what);
}

TEST(Math, EulerAnglesReadBackInTheRangeTheyWereWrittenIn) {
    struct Case {
        Vec3 written, read;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 45, 60}, {30, 45, 60}},
        {{350, 200, 10}, {350, 200, 10}}, {{80, 300, 359}, {80, 300, 359}},
        {{275, 90, 180}, {275, 90, 180}}, {{-30, -90, -1}, {330, 270, 359}},  // read back in [0, 360)
        {{120, 0, 0}, {60, 180, 180}},  // a pitch past straight down reads as its twin
        {{720 + 10, 365, 0}, {10, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_string(c.written));
        const Vec3 read = Quat::euler(c.written).euler_angles();
        for (float a : {read.x, read.y, read.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        expect_same_angles(read, c.read);
        expect_same_rotation(Quat::euler(read), Quat::euler(c.written));
    }
}

TEST(Math, EulerAnglesAtStraightDownFoldTheRollIntoTheYaw) {
    for (Vec3 written : {Vec3{90, 30, 20}, Vec3{270, 100, 45}}) {
        SCOPED_TRACE(to_string(written));
        const Vec3 read = Quat::euler(written).euler_angles();
        EXPECT_NEAR(delta_angle(read.x, written.x), 0, 0.1f);
        EXPECT_EQ(read.z, 0.0f);
        expect_same_rotation(Quat::euler(read), Quat::euler(written));
    }
}

TEST(Math, AngleDifferencesTakeTheShortWayInMinus180To180) {
    struct Case {
        float from, to, delta;
    } cases[] = {
        {10, 350, -20}, {350, 10, 20}, {0, 180, 180},      {0, 181, -179},    {90, -90, 180},
        {730, 5, -5},   {-10, 10, 20}, {359.9f, -0.1f, 0}, {0, -0.1f, -0.1f}, {45, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
        EXPECT_NEAR(delta_angle(c.from, c.to), c.delta, 1e-3f);
    }
    EXPECT_NEAR(lerp_angle(350, 10, 0.5f), 360, 1e-3f);
    EXPECT_NEAR(lerp_angle(350, 10, 3), 370, 1e-3f) << "clamped";
    EXPECT_NEAR(move_towards_angle(350, 10, 5), 355, 1e-3f);
    EXPECT_NEAR(move_towards_angle(350, 10, 50), 10, 1e-3f);
    EXPECT_NEAR(wrap_angle(-0.5f), 359.5f, 1e-3f);
    EXPECT_EQ(wrap_angle(360), 0.0f);
}

TEST(Math, LookRotationFacesForwardWithItsUpInThePlaneOfTheUpGiven) {
    struct Case {
        Vec3 forward, up, euler;
    } cases[] = {
        {{1, 0, 0}, Vec3::up(), {0, 90, 0}},   {{0, -1, 1}, Vec3::up(), {45, 0, 0}},
        {{0, 0, -3}, Vec3::up(), {0, 180, 0}}, {{-1, 1, 0}, Vec3::up(), {315, 270, 0}},
        {{0, 0, 1}, {1, 1, 0}, {0, 0, 315}},  // a tilted up rolls the view
        {{0, 0, 1}, {0, 1, -1}, {0, 0, 0}},   // an up off the plane counts by its part across forward
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(to_string(c.forward) + " up " + to_string(c.up));
        const Quat q = Quat::look_rotation(c.forward, c.up);
        expect_near(q * Vec3::forward(), c.forward.normalized(), 1e-4f);
        EXPECT_NEAR(dot(q * Vec3::up(), c.forward), 0, 1e-4f);
        EXPECT_GT(dot(q * Vec3::up(), c.up), 0.0f);
        expect_same_angles(q.euler_angles(), c.euler);
    }
    // Looking along the up given still faces forward, with some up across it.
    const Quat straight_up = Quat::look_rotation({0, 2, 0}, Vec3::up());
    expect_near(straight_up * Vec3::forward(), Vec3::up(), 1e-4f);
    EXPECT_NEAR(dot(straight_up * Vec3::up(), Vec3::up()), 0, 1e-4f);
    EXPECT_EQ(Quat::look_rotation(Vec3::zero()), Quat::identity());
}

TEST(Math, SlerpTurnsAtAnEvenRateTheShortWayAndClampsItsStep) {
    const Quat start = Quat::euler(0, 350, 0);
    const Quat end = Quat::euler(0, 50, 0);  // 60 degrees on, across 0
    struct Case {
        float t, yaw;
    } cases[] = {{0, 350}, {0.25f, 5}, {0.5f, 20}, {1, 50}, {-1, 350}, {2, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        expect_same_rotation(slerp(start, end, c.t), Quat::euler(0, c.yaw, 0));
    }
    // q and -q are one rotation: the path is the same.
    const Quat negated{-end.x, -end.y, -end.z, -end.w};
    expect_same_rotation(slerp(start, negated, 0.5f), Quat::euler(0, 20, 0));
    // Past the ends only when asked.
    expect_same_rotation(slerp_unclamped(start, end, 1.5f), Quat::euler(0, 80, 0));
    expect_same_rotation(slerp(Quat::identity(), Quat::euler(0, 170, 0), 0.5f), Quat::euler(0, 85, 0));
}

TEST(Math, PingPongAndTheClampedLerps) {
    struct Case {
        float t, length, expected;
    } bounces[] = {{0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5.5f, 2, 1.5f}, {-1, 2, 1}};
    for (const Case& c : bounces) EXPECT_NEAR(ping_pong(c.t, c.length), c.expected, 1e-5f) << "t " << c.t;

    struct Lerp {
        float t, clamped, unclamped;
    } lerps[] = {{-0.5f, 0, -5}, {0, 0, 0}, {0.25f, 2.5f, 2.5f}, {1, 10, 10}, {1.5f, 10, 15}};
    for (const Lerp& c : lerps) {
        SCOPED_TRACE(c.t);
        EXPECT_FLOAT_EQ(lerp(0, 10, c.t), c.clamped);
        EXPECT_FLOAT_EQ(lerp_unclamped(0, 10, c.t), c.unclamped);
        expect_near(lerp(Vec3{0, 0, 0}, Vec3{10, -10, 20}, c.t), Vec3{c.clamped, -c.clamped, 2 * c.clamped});
        EXPECT_FLOAT_EQ(lerp(Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, c.t).g, c.clamped / 10);
    }
    EXPECT_FLOAT_EQ(inverse_lerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(inverse_lerp(10, 20, 30), 1.0f);
    EXPECT_FLOAT_EQ(inverse_lerp(5, 5, 7), 0.0f) << "an empty range gives 0, not a division by 0";
}
