/*
 * Checks the poses built for a figure, a vehicle and a horse against loose bounds on joint angles
 * in degrees, so that small changes to the swing don't break the tests. Each test builds a Motion
 * through one helper, passes it to a pose function with an animation state where one is needed,
 * and reads joints back from the Pose. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/render/poses.h"

// Named, as the tests are built several files to a unit.
namespace poses_test {

using namespace quarnel::render;
using J = Joint;

namespace {

// Speed and distance are set apart from each other, so a test can pick any point of the gait
// without stepping time.
Motion moving(float speed, float travelled) { return {speed, travelled, 1.0f}; }

}  // namespace

// Walking and running swing the legs against each other, by the distance
// covered, running wider; standing still they hang.
TEST(FigurePose, GaitFollowsTheBodysSpeed) {
    const AnimationState walking_set{"Walk", "Idle", 0.3f};
    const Pose still = figure_pose(walking_set, moving(0, 0), Seat::none);
    EXPECT_LT(std::fabs(still[J::hip_left].x), 1);
    EXPECT_LT(std::fabs(still[J::hip_right].x), 1);

    // The distance picks the point in the cycle, so these follow the stride lengths: 1.5 / 4 =
    // 0.375 walking and 2.6 / 4 = 0.65 running. With other strides the swing would be caught off
    // its peak and the bounds below could fail.
    const float quarter_walk = 1.5f / 4, quarter_run = 2.6f / 4;  // a quarter of a stride: the widest swing
    const Pose walk = figure_pose(walking_set, moving(1.5f, quarter_walk), Seat::none);
    const Pose run = figure_pose(walking_set, moving(6, quarter_run), Seat::none);
    for (const Pose* p : {&walk, &run}) {
        EXPECT_LT((*p)[J::hip_left].x, -10);                            // one leg forward...
        EXPECT_NEAR((*p)[J::hip_right].x, -(*p)[J::hip_left].x, 1e-3);  // ...the other back
        EXPECT_GT((*p)[J::shoulder_left].x, 5);                         // the arm against its leg
    }
    // Forward is negative at the hip, so the wider swing is the smaller number: at least ten
    // degrees beyond the walk's.
    EXPECT_LT(run[J::hip_left].x, walk[J::hip_left].x - 10);
    EXPECT_GT(run[J::torso].x, walk[J::torso].x);  // leaning into it
    // Half a stride on, the legs have changed over.
    const Pose later = figure_pose(walking_set, moving(1.5f, quarter_walk + 1.5f / 2), Seat::none);
    // 0.375 + 0.75 = 1.125, three quarters of the stride, where the left leg is as far back as it
    // was forward.
    EXPECT_NEAR(later[J::hip_left].x, -walk[J::hip_left].x, 1e-3);
}

// The check is a plain function pointer, so the lambdas in the table can't capture anything.
struct StatePoseCase {
    const char* name;
    const char* tag;
    float normalized_time;
    Seat seat;
    bool (*holds)(const Pose&);
};

TEST(FigurePose, StatesAndSeatsGiveTheirOwnPose) {
    const StatePoseCase cases[] = {
        {"Swim", "Swim", 0, Seat::none, [](const Pose& p) { return p.body_turn.x > 60 && p.offset.y < 0; }},
        {"Walk", "Idle", 0, Seat::horse,
         [](const Pose& p) { return p[J::hip_left].x < -60 && p[J::hip_left].z < -10 && p[J::hip_right].z > 10; }},
        {"Walk", "Idle", 0, Seat::other,
         [](const Pose& p) { return p[J::hip_left].x < -60 && p[J::knee_left].x > 60; }},
        {"Barbell", "Exercise", 0.5f, Seat::none, [](const Pose& p) { return p[J::shoulder_left].x < -150; }},
        {"Barbell", "Exercise", 0.0f, Seat::none, [](const Pose& p) { return p[J::elbow_left].x < -60; }},
        {"Dumbbells", "Exercise", 0.5f, Seat::none,
         [](const Pose& p) { return p[J::elbow_left].x < -100 && p[J::elbow_right].x > -40; }},
        {"Squats", "Exercise", 0.5f, Seat::none,
         [](const Pose& p) { return p.offset.y < -0.2f && p[J::knee_left].x > 80; }},
        {"PushUps", "Exercise", 0.5f, Seat::none,
         [](const Pose& p) { return p.body_turn.x > 60 && p.offset.y < -0.3f; }},
        {"SitUps", "Exercise", 0.5f, Seat::none,
         [](const Pose& p) { return p.body_turn.x < -60 && p[J::torso].x > 40; }},
        {"Box", "Move", 0.25f, Seat::none,
         [](const Pose& p) { return p[J::shoulder_left].x < -70 && p[J::shoulder_right].x < -70; }},
        {"Run", "Move", 0.25f, Seat::none,
         [](const Pose& p) { return p[J::hip_left].x < -30; }},  // running on the spot
        {"Salto", "Move", 0.5f, Seat::none,
         [](const Pose& p) { return std::fabs(p.body_turn.x) > 150 && p.offset.y > 1; }},
    };
    // Speed and distance are zero for every case, so what a pose shows comes from the state, its
    // time or the seat alone. The two seated cases share one state and time and differ only in
    // seat.
    for (const StatePoseCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.normalized_time) + " seat " +
                     std::to_string(static_cast<int>(c.seat)));
        EXPECT_TRUE(c.holds(figure_pose({c.name, c.tag, c.normalized_time}, moving(0, 0), c.seat)));
    }
}

TEST(VehiclePose, WheelsTurnOnceARollOfTheirCircumference) {
    const float radius = 0.35f;
    // One circumference is 2 * pi * 0.35, about 2.2. The angle is expected as 360, not wrapped
    // back to 0.
    EXPECT_NEAR(vehicle_pose(moving(5, 2 * engine::pi * radius), radius).wheel_degrees, 360, 1e-2);
    EXPECT_NEAR(vehicle_pose(moving(5, -engine::pi * radius), radius).wheel_degrees, -180, 1e-2);  // backing up
}

TEST(HorsePose, LegsMoveInDiagonalPairsOnlyWhileItWalks) {
    const Pose standing = horse_pose({"Stand", "Idle", 0}, moving(0, 0));
    EXPECT_EQ(standing[J::leg_front_left].x, 0);
    const Pose trot = horse_pose({"Stand", "Idle", 0}, moving(4, 0.7f));
    // A clear swing is asked for first: with the legs at zero, the pair checks below would hold
    // without showing anything.
    EXPECT_GT(std::fabs(trot[J::leg_front_left].x), 10);
    EXPECT_EQ(trot[J::leg_front_left].x, trot[J::leg_back_right].x);
    EXPECT_EQ(trot[J::leg_front_left].x, -trot[J::leg_front_right].x);
}

}  // namespace poses_test
