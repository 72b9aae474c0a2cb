// Vectors, rotations and the scalar helpers the game needs.
// Conventions: left-handed, +y up, +z forward, +x right. Euler angles are in
// degrees, (x, y, z) = (pitch, yaw, roll), applied z first, then x, then y; a
// positive pitch looks down. Angles read back lie in [0, 360).
#pragma once

#include <cmath>
#include <string>

namespace engine {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg_to_rad = pi / 180.0f;
inline constexpr float rad_to_deg = 180.0f / pi;

struct Vec2 {
    float x = 0, y = 0;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr bool operator==(Vec2 a, Vec2 b) = default;
    float length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vec3 zero() { return {0, 0, 0}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
    static constexpr Vec3 up() { return {0, 1, 0}; }
    static constexpr Vec3 forward() { return {0, 0, 1}; }
    static constexpr Vec3 right() { return {1, 0, 0}; }

    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
    friend constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    friend constexpr bool operator==(Vec3 a, Vec3 b) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float length_squared() const { return x * x + y * y + z * z; }
    Vec3 normalized() const;
};

constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The floor of v as an int, for v well inside the int range: std::floor is a
// library call where the target lacks a rounding instruction.
constexpr int floor_to_int(float v) {
    const int toward_zero = static_cast<int>(v);
    return toward_zero - (static_cast<float>(toward_zero) > v ? 1 : 0);
}

constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
Vec3 lerp(Vec3 a, Vec3 b, float t);  // t clamped to [0, 1]
Vec3 move_towards(Vec3 current, Vec3 target, float max_delta);
// Unsigned angle between two directions, in degrees.
float angle_between(Vec3 a, Vec3 b);

struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quat identity() { return {0, 0, 0, 1}; }
    static Quat euler(Vec3 degrees);
    static Quat euler(float pitch, float yaw, float roll) { return euler(Vec3{pitch, yaw, roll}); }
    static Quat angle_axis(float degrees, Vec3 axis);
    // Rotation whose forward is `forward` and whose up lies in the plane of
    // `forward` and `up`. A zero forward gives the identity.
    static Quat look_rotation(Vec3 forward, Vec3 up = Vec3::up());
    static Quat from_to(Vec3 from, Vec3 to);

    Vec3 euler_angles() const;  // each in [0, 360)
    Quat inverse() const { return {-x, -y, -z, w}; }
    Quat normalized() const;

    friend Quat operator*(Quat a, Quat b);
    // Inline, as poses, shapes and headings rotate vectors many times a frame.
    friend constexpr Vec3 operator*(Quat q, Vec3 v) {
        const Vec3 u{q.x, q.y, q.z};
        const Vec3 t = cross(u, v) * 2.0f;
        return v + t * q.w + cross(u, t);
    }
    friend constexpr bool operator==(Quat a, Quat b) = default;
};

constexpr float dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float angle_between(Quat a, Quat b);  // degrees
Quat slerp(Quat a, Quat b, float t);  // t clamped to [0, 1]
Quat slerp_unclamped(Quat a, Quat b, float t);
Quat lerp(Quat a, Quat b, float t);
Quat rotate_towards(Quat from, Quat to, float max_degrees);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend constexpr bool operator==(Color, Color) = default;
};
Color lerp(Color a, Color b, float t);

// Scalar helpers.
inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
float inverse_lerp(float a, float b, float v);
float repeat(float t, float length);
float ping_pong(float t, float length);
float delta_angle(float current, float target);  // in (-180, 180]
float lerp_angle(float a, float b, float t);
float move_towards(float current, float target, float max_delta);
float move_towards_angle(float current, float target, float max_delta);
float wrap_angle(float degrees);  // into [0, 360)

// Critically damped spring-damper step towards `target`; `velocity` carries
// over between calls.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt,
                  float max_speed = INFINITY);
float smooth_damp_angle(float current, float target, float& velocity, float smooth_time, float dt,
                        float max_speed = INFINITY);
Vec3 smooth_damp(Vec3 current, Vec3 target, Vec3& velocity, float smooth_time, float dt, float max_speed = INFINITY);

bool is_finite(Vec3 v);
std::string to_string(Vec3 v);

}  // namespace engine
