/*
 * Turns a frame's animation state and motion into joint angles in degrees, body turns and offsets.
 * Each public function starts from a default Pose and writes just what its case needs, so
 * untouched joints keep their defaults and no state carries over between calls. For a figure the
 * first match wins: a seat, then swimming, then a named exercise, then walking or running by
 * speed, then idling. Ground movement is driven by distance travelled, idling and swimming by the
 * game clock, and exercises by the state's own repetitions.
 */
#include "app/render/poses.h"

#include <cmath>

namespace quarnel::render {

namespace {

using engine::Vec3;
using J = Joint;

constexpr float tau = 2 * engine::pi;

// 0 at the start of a repetition, 1 half-way, 0 again at its end.
float rise_and_fall(float normalized_time) { return 0.5f - 0.5f * std::cos(tau * normalized_time); }
// Floor rounds down, so negative input wraps forward too: -0.25 gives 0.75.
float fraction(float t) { return t - std::floor(t); }

// Negative pitch swings a limb forward, positive bends a knee back.
void swing_legs(Pose& pose, float phase, float hip_degrees, float knee_degrees) {
    // Phase counts whole cycles and needs no wrapping, since the sine repeats; a falling phase
    // plays the stride backwards.
    const float s = std::sin(tau * phase);
    pose[J::hip_left] = {-hip_degrees * s, 0, 0};
    pose[J::hip_right] = {hip_degrees * s, 0, 0};
    // A knee bends while its leg swings through, forward of the body.
    pose[J::knee_left] = {knee_degrees * std::fmax(0.0f, s) + 5, 0, 0};
    // The opposite sign picks the other half of the cycle, so the knees take turns. With 75
    // degrees and s = 1, the left knee is at 80 and the right at its resting 5.
    pose[J::knee_right] = {knee_degrees * std::fmax(0.0f, -s) + 5, 0, 0};
}

// Each shoulder has the opposite sign to the hip on its side in swing_legs, so given the same
// phase an arm swings back as its leg goes forward.
void swing_arms(Pose& pose, float phase, float shoulder_degrees, float elbow_degrees) {
    const float s = std::sin(tau * phase);
    pose[J::shoulder_left] = {shoulder_degrees * s, 0, -4};
    pose[J::shoulder_right] = {-shoulder_degrees * s, 0, 4};
    pose[J::elbow_left] = {-elbow_degrees, 0, 0};
    pose[J::elbow_right] = {-elbow_degrees, 0, 0};
}

void gait(Pose& pose, float phase, bool running) {
    if (running) {
        swing_legs(pose, phase, 45, 75);
        swing_arms(pose, phase, 45, 80);
        pose[J::torso] = {12, 0, 0};
        // The absolute value gives two rises a cycle, one for each step, highest when the legs are
        // furthest apart.
        pose.offset.y = 0.06f * std::fabs(std::sin(tau * phase));
    } else {
        swing_legs(pose, phase, 28, 35);
        swing_arms(pose, phase, 22, 15);
        pose.offset.y = 0.02f * std::fabs(std::sin(tau * phase));
    }
}

void idle(Pose& pose, float time) {
    const float breath = std::sin(tau * time / 3.5f);
    pose[J::shoulder_left] = {2 * breath, 0, -5};
    pose[J::shoulder_right] = {2 * breath, 0, 5};
    pose[J::elbow_left] = pose[J::elbow_right] = {-8, 0, 0};
    pose[J::head] = {2 * breath, 0, 0};
}

void swim(Pose& pose, float time) {
    const float phase = time * 0.7f;
    pose.body_turn = {80, 0, 0};  // face down, head forward
    pose.offset.y = -0.5f;        // the body lies in the water
    // Crawl: each arm goes round, half a turn after the other.
    pose[J::shoulder_left] = {-360 * fraction(phase), 0, -10};
    // Wrapping keeps the angle within one turn, and the jump from -360 to 0 doesn't show. At phase
    // 0.25 the left arm is at -90 and this one at -270.
    pose[J::shoulder_right] = {-360 * fraction(phase + 0.5f), 0, 10};
    const float kick = 15 * std::sin(tau * phase * 3);
    pose[J::hip_left] = {kick, 0, 0};
    pose[J::hip_right] = {-kick, 0, 0};
    pose[J::head] = {-30, 0, 0};
}

void sit(Pose& pose, bool astride, float time, float speed) {
    pose[J::hip_left] = pose[J::hip_right] = {-80, 0, 0};
    pose[J::knee_left] = pose[J::knee_right] = {astride ? 60.0f : 85.0f, 0, 0};
    if (astride) {
        // Must come after the shared hip assignment above, which sets z to 0.
        pose[J::hip_left].z = -22;
        pose[J::hip_right].z = 22;
        // The bounce quickens with speed and fades out below 1 m/s, so a standing mount leaves the
        // rider still. At 2 m/s there are two bounces a second, each 0.04 high.
        pose.offset.y = 0.04f * std::fabs(std::sin(tau * time * (0.5f + speed * 0.25f))) * std::fmin(speed, 1.0f);
    }
    // Hands forward on the reins or the controls.
    pose[J::shoulder_left] = pose[J::shoulder_right] = {-45, 0, 0};
    pose[J::elbow_left] = pose[J::elbow_right] = {-40, 0, 0};
}

// The gym's exercises and moves, by state name (walking and running on the
// spot only as a move: the city's own walking set has a state "Walk"); false
// for any other state.
bool exercise(Pose& pose, const AnimationState& state) {
    const std::string_view name = state.name;
    const float t = state.normalized_time;
    const float s = rise_and_fall(t);
    if (name == "Barbell") {
        // Presses the bar from the chest over the head.
        pose[J::shoulder_left] = pose[J::shoulder_right] = {-100 - 70 * s, 0, 0};
        // The elbows straighten as the shoulders rise: both joints are at -100 at the start, then
        // -170 and 0 half-way.
        pose[J::elbow_left] = pose[J::elbow_right] = {-100 * (1 - s), 0, 0};
    } else if (name == "Dumbbells") {
        // Curls, one arm after the other.
        pose[J::shoulder_left] = pose[J::shoulder_right] = {-10, 0, 0};
        pose[J::elbow_left] = {-15 - 120 * s, 0, 0};
        pose[J::elbow_right] = {-15 - 120 * rise_and_fall(t + 0.5f), 0, 0};
    } else if (name == "Squats") {
        pose[J::hip_left] = pose[J::hip_right] = {-85 * s, 0, 0};
        pose[J::knee_left] = pose[J::knee_right] = {115 * s, 0, 0};
        pose[J::torso] = {30 * s, 0, 0};
        pose[J::shoulder_left] = pose[J::shoulder_right] = {-85, 0, 0};
        // The body sinks in step with the bending legs; half-way, hips at -85 and knees at 115 go
        // with a drop of 0.36.
        pose.offset.y = -0.36f * s;
    } else if (name == "PushUps") {
        pose.body_turn = {75, 0, 0};
        // Highest, at -0.4, with straight elbows when s is 0; lowest, at -0.55, with elbows at -70
        // when s is 1.
        pose.offset = {0, -0.55f + 0.15f * (1 - s), 0};
        pose[J::shoulder_left] = pose[J::shoulder_right] = {-75 + 30 * s, 0, 0};
        pose[J::elbow_left] = pose[J::elbow_right] = {-70 * s, 0, 0};
    } else if (name == "SitUps") {
        pose.body_turn = {-90, 0, 0};  // on the back
        pose.offset = {0, -0.7f, 0};
        pose[J::torso] = {70 * s, 0, 0};
        pose[J::hip_left] = pose[J::hip_right] = {-50, 0, 0};
        pose[J::knee_left] = pose[J::knee_right] = {100, 0, 0};
        pose[J::shoulder_left] = pose[J::shoulder_right] = {-160, 0, 0};
    } else if (name == "Box") {
        pose[J::shoulder_left] = {-80 - 10 * s, 0, 0};
        pose[J::shoulder_right] = {-80 - 10 * (1 - s), 0, 0};
        // An elbow straightens as its own shoulder lifts, so one arm punches while the other is
        // drawn in.
        pose[J::elbow_left] = {-100 * (1 - s), 0, 0};
        pose[J::elbow_right] = {-100 * s, 0, 0};
        pose[J::hip_left] = {-10, 0, 0};
        pose[J::hip_right] = {10, 0, 0};
    } else if (state.tag == "Move" && (name == "Run" || name == "Walk")) {
        gait(pose, t, name == "Run");  // in place, a stride a repetition
    } else if (name == "Salto") {
        // Each repetition is one whole flip. Height and tuck are zero at both ends and -360 looks
        // like 0, so repetitions join without a jump.
        const float f = std::fmin(fraction(t), 1.0f);
        pose.body_turn = {-360 * f, 0, 0};  // over backwards
        pose.offset.y = 1.2f * std::sin(engine::pi * f);
        pose[J::hip_left] = pose[J::hip_right] = {-70 * std::sin(engine::pi * f), 0, 0};
        pose[J::knee_left] = pose[J::knee_right] = {100 * std::sin(engine::pi * f), 0, 0};
    } else {
        // The pose is still untouched here, so figure_pose can go on to its next case.
        return false;
    }
    return true;
}

}  // namespace

Pose figure_pose(const AnimationState& state, const Motion& motion, Seat seat) {
    Pose pose;
    if (seat != Seat::none) {
        sit(pose, seat == Seat::horse, motion.time, motion.speed);
    } else if (state.tag == "Swim" || state.name == "Swim") {
        swim(pose, motion.time);
    } else if (exercise(pose, state)) {
    } else if (motion.speed > 0.2f) {
        const bool running = motion.speed >= running_speed;
        // Distance sets the phase, so the stride keeps pace with the ground: one cycle every 2.6 m
        // running or 1.5 m walking, reversed when moving backwards.
        gait(pose, motion.travelled / (running ? 2.6f : 1.5f), running);
    } else {
        idle(pose, motion.time);
    }
    return pose;
}

Pose horse_pose(const AnimationState& state, const Motion& motion) {
    Pose pose;
    if (motion.speed > 0.2f) {
        // The swing widens with speed, 24 degrees at 4 m/s, and stops growing at 32, from about
        // 6.7 m/s.
        const float phase = motion.travelled / 2.8f, amplitude = std::fmin(12 + motion.speed * 3, 32.0f);
        // c runs a quarter cycle ahead of s, so the neck is at an extreme of its nod as the legs
        // pass each other.
        const float s = std::sin(tau * phase), c = std::sin(tau * phase + engine::pi / 2);
        // Diagonal pairs move together, as in a trot.
        pose[J::leg_front_left] = pose[J::leg_back_right] = {-amplitude * s, 0, 0};
        pose[J::leg_front_right] = pose[J::leg_back_left] = {amplitude * s, 0, 0};
        pose[J::neck] = {4 * c, 0, 0};
    } else if (state.tag == "Shake") {
        pose[J::neck] = {10, 0, 25 * std::sin(tau * state.normalized_time * 3)};
    } else {
        pose[J::neck] = {8 + 4 * std::sin(tau * motion.time / 4), 0, 0};  // grazing nod
    }
    return pose;
}

Pose vehicle_pose(const Motion& motion, float wheel_radius) {
    Pose pose;
    // Distance over radius is the angle in radians, so the radius must not be zero. Rolling 2 m on
    // a 0.5 m wheel gives 4 radians, about 229 degrees.
    pose.wheel_degrees = motion.travelled / wheel_radius * engine::rad_to_deg;
    return pose;
}

Pose gate_pose(const AnimationState& state) {
    Pose pose;
    // The arm rises during the first half of the repetition and then holds: 40 degrees at 0.25, 80
    // from 0.5 on.
    if (state.tag == "Up") pose[J::lever] = {0, 0, 80 * std::fmin(state.normalized_time * 2, 1.0f)};
    return pose;
}

Pose turning_pose(const Motion& motion) {
    Pose pose;
    // A full turn takes four seconds and the bob below two, so it bobs twice a turn.
    pose.spin_degrees = 90 * motion.time;
    pose.offset.y = 0.08f * std::sin(tau * motion.time / 2);
    return pose;
}

}  // namespace quarnel::render
