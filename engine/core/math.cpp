/*
 * Implements the longer vector, quaternion, angle and smoothing functions. Most of the branches
 * deal with inputs where a formula would divide by almost nothing or leave the domain of acos or
 * asin. Rotations are built from angle_axis, from a basis or from two directions, and the
 * quaternion blends take the shorter way round. The angle helpers rest on repeat and delta_angle,
 * which bring a difference to its shortest signed form before anything moves along it.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Vec3 Vec3::normalized() const {
    float len = length();
    // A vector too short to have a reliable direction gives exactly zero, which look_rotation
    // tests for.
    return len > 1e-5f ? *this / len : Vec3::zero();
}

Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }

Vec3 move_towards(Vec3 current, Vec3 target, float max_delta) {
    Vec3 d = target - current;
    float len = d.length();
    // Returning the target itself avoids overshoot and, at zero distance, a division by zero. From
    // 0 to 10 along x with a step of 3, the result is 3.
    if (len <= max_delta || len == 0.0f) return target;
    return current + d / len * max_delta;
}

float angle_between(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.length_squared() * b.length_squared());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio slightly past 1, where acos gives NaN, hence the clamp.
    return std::acos(clamp(dot(a, b) / denom, -1.0f, 1.0f)) * rad_to_deg;
}

// The product a * b applies b first, then a; euler relies on this for its z, x, y order.
Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Quat::normalized() const {
    float len = std::sqrt(x * x + y * y + z * z + w * w);
    if (len < 1e-12f) return identity();
    return {x / len, y / len, z / len, w / len};
}

Quat Quat::angle_axis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * deg_to_rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
    return angle_axis(d.y, Vec3::up()) * angle_axis(d.x, Vec3::right()) * angle_axis(d.z, Vec3::forward());
}

float wrap_angle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    // Adding 360 to a tiny negative such as -1e-8 rounds to exactly 360, which must become 0 to
    // stay in range.
    return a >= 360.0f ? 0.0f : a;
}

Vec3 Quat::euler_angles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    Quat q = normalized();
    float r12 = 2 * (q.y * q.z - q.w * q.x);
    float r02 = 2 * (q.x * q.z + q.w * q.y);
    float r22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float r10 = 2 * (q.x * q.y + q.w * q.z);
    float r11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    // r12 is minus the sine of the pitch.
    float pitch = std::asin(clamp(-r12, -1.0f, 1.0f));
    float yaw, roll;
    // Near a pitch of 90 degrees up or down, the entries used for yaw and roll all approach zero
    // and their atan2 would be noise.
    if (std::fabs(r12) < 0.99999f) {
        yaw = std::atan2(r02, r22);
        roll = std::atan2(r10, r11);
    } else {  // gimbal lock: fold the roll into the yaw
        float r00 = 1 - 2 * (q.y * q.y + q.z * q.z);
        float r20 = 2 * (q.x * q.z - q.w * q.y);
        // Only the combined turn can be recovered here: pitch 90, yaw 30, roll 10 reads back as
        // pitch 90, yaw 20, roll 0.
        yaw = std::atan2(-r20, r00);
        roll = 0;
    }
    return {wrap_angle(pitch * rad_to_deg), wrap_angle(yaw * rad_to_deg), wrap_angle(roll * rad_to_deg)};
}

static Quat from_basis(Vec3 x, Vec3 y, Vec3 z) {
    // Columns x, y, z of a rotation matrix.
    float trace = x.x + y.y + z.z;
    Quat q;
    // Each branch takes the root for a component known to be large, so s, four times that
    // component, is never a tiny divisor. For the identity the trace is 3, s is 4 and w is 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (x.x > y.y && x.x > z.z) {
        float s = std::sqrt(1.0f + x.x - y.y - z.z) * 2;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (y.y > z.z) {
        float s = std::sqrt(1.0f + y.y - x.x - z.z) * 2;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        float s = std::sqrt(1.0f + z.z - x.x - y.y) * 2;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return q.normalized();
}

Quat Quat::look_rotation(Vec3 forward, Vec3 up) {
    Vec3 z = forward.normalized();
    if (z == Vec3::zero()) return identity();
    Vec3 x = cross(up, z).normalized();
    // When up is parallel to forward their cross product vanishes, so another axis stands in,
    // chosen so that it is not nearly parallel to z itself.
    if (x == Vec3::zero()) x = cross(std::fabs(z.x) < 0.9f ? Vec3::right() : Vec3::up(), z).normalized();
    Vec3 y = cross(z, x);
    return from_basis(x, y, z);
}

Quat Quat::from_to(Vec3 from, Vec3 to) {
    Vec3 a = from.normalized(), b = to.normalized();
    float d = dot(a, b);
    if (d > 0.999999f) return identity();
    // For opposite directions the cross product vanishes too, and any axis perpendicular to a
    // gives a valid half turn.
    if (d < -0.999999f) {
        Vec3 axis = cross(Vec3::right(), a);
        if (axis.length_squared() < 1e-6f) axis = cross(Vec3::up(), a);
        return angle_axis(180.0f, axis);
    }
    Vec3 c = cross(a, b);
    // The cross product has length sin and w is 1 + cos, which normalizes to the half angle
    // without trigonometry. At 90 degrees both are 1, giving 0.707 each.
    return Quat{c.x, c.y, c.z, 1 + d}.normalized();
}

float angle_between(Quat a, Quat b) {
    // q and -q are the same rotation, so the sign of the dot product is dropped.
    float d = std::min(std::fabs(dot(a.normalized(), b.normalized())), 1.0f);
    // Angles under about 0.16 degrees read as exactly 0, which rotate_towards tests before
    // dividing.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * rad_to_deg;
}

Quat slerp_unclamped(Quat a, Quat b, float t) {
    float d = dot(a, b);
    // Negating b keeps its rotation but makes the blend take the shorter arc.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // sin(theta) nears zero for close rotations, so a normalized linear blend replaces the
    // division by it.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
            .normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quat slerp(Quat a, Quat b, float t) { return slerp_unclamped(a, b, clamp01(t)); }

Quat lerp(Quat a, Quat b, float t) {
    t = clamp01(t);
    if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
}

Quat rotate_towards(Quat from, Quat to, float max_degrees) {
    float angle = angle_between(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 stops it from passing the
    // target.
    return slerp_unclamped(from, to, std::min(1.0f, max_degrees / angle));
}

Color lerp(Color a, Color b, float t) {
    t = clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float inverse_lerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }

// Flooring makes negatives wrap upward: repeat(-30, 360) is 330. The clamp absorbs rounding at the
// ends.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Rises to length, then falls back: ping_pong(5, 4) is 4 - |5 - 4| = 3.
float ping_pong(float t, float length) {
    t = repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float delta_angle(float current, float target) {
    float d = repeat(target - current, 360.0f);
    // From 350 to 10, repeat gives 20; from 10 to 350 it gives 340, which becomes -20.
    return d > 180.0f ? d - 360.0f : d;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }

float move_towards(float current, float target, float max_delta) {
    if (std::fabs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

float move_towards_angle(float current, float target, float max_delta) {
    float d = delta_angle(current, target);
    if (-max_delta < d && d < max_delta) return target;
    // Aims at the nearest equivalent of the target, so 350 towards 10 by 5 gives 355, not 345.
    return move_towards(current, current + d, max_delta);
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    // A cheap rational approximation of e to the power -x, which stays between 0 and 1 for x of
    // zero or more.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original_target = target;
    float max_change = max_speed * smooth_time;
    // Limiting the distance the spring sees is how max_speed takes effect; target is then moved to
    // match, and the real one is kept for the overshoot test.
    change = clamp(change, -max_change, max_change);
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    if ((original_target - current > 0.0f) == (out > original_target)) {  // no overshoot
        out = original_target;
        // out already equals the target, so the velocity becomes 0; the test on dt avoids 0 / 0.
        velocity = dt > 0 ? (out - original_target) / dt : 0.0f;
    }
    return out;
}

float smooth_damp_angle(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
    // Moves the target to within half a turn of current, so the result can lie outside [0, 360).
    target = current + delta_angle(current, target);
    return smooth_damp(current, target, velocity, smooth_time, dt, max_speed);
}

Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt, float max_speed) {
    smooth_time = std::max(0.0001f, smooth_time);
    float omega = 2.0f / smooth_time;
    float x = omega * dt;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vec3 change = current - target;
    Vec3 original_target = target;
    float max_change = max_speed * smooth_time;
    float len = change.length();
    // Limits the length, not each component, so the direction of travel is kept.
    if (len > max_change) change = change / len * max_change;
    target = current - change;
    Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * exp;
    Vec3 out = target + (change + temp) * exp;
    // A positive dot product means that out lies beyond the target as seen from current.
    if (dot(original_target - current, out - original_target) > 0) {  // no overshoot
        out = original_target;
        velocity = Vec3::zero();
    }
    return out;
}

bool is_finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string to_string(Vec3 v) {
    char buf[96];
    // %g keeps six significant digits, so the text may not read back as the same floats.
    std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
    return buf;
}

}  // namespace engine
