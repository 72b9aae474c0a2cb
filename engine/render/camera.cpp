/*
 * Converts points between world and screen and tests boxes against a perspective view. Enabling
 * and disabling maintain a list of cameras per world, which all and main read. The conversions and
 * sees share frame_of, which derives position, axes and half-angle tangents afresh on each call,
 * so a moved object or a changed field of view counts at once.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registration.h"
#include "engine/core/world.h"
#include "engine/platform/screen.h"

namespace engine {

namespace {

// The enabled cameras of a world, in the order they were enabled.
struct EnabledCameras : Service {
    explicit EnabledCameras(World&) {}
    std::vector<Camera*> cameras;
};

// Gives all something lasting to return by reference for a world that has no list yet.
const std::vector<Camera*> no_cameras;

struct Frame {
    Vec3 position, forward, right, up;
    float tan_half_height = 0, tan_half_width = 0;
};

Frame frame_of(const Camera& camera) {
    const Transform& t = camera.transform();
    Quat q = t.rotation();
    Frame f;
    f.position = t.position();
    f.forward = q * Vec3::forward();
    f.right = q * Vec3::right();
    f.up = q * Vec3::up();
    // Half the view's height one unit ahead: a field of view of 90 degrees gives tan(45) = 1,
    // which a 16:9 aspect widens to about 1.78.
    f.tan_half_height = std::tan(camera.field_of_view * 0.5f * deg_to_rad);
    f.tan_half_width = f.tan_half_height * camera.aspect();
    return f;
}

}  // namespace

Camera* Camera::main(const World& world) {
    for (Camera* c : all(world))
        if (c->object().compare_tag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::all(const World& world) {
    const auto* list = world.find_service<EnabledCameras>();
    return list ? list->cameras : no_cameras;
}

void Camera::on_enable() { world().service<EnabledCameras>().cameras.push_back(this); }

void Camera::on_disable() {
    if (auto* list = world().find_service<EnabledCameras>()) std::erase(list->cameras, this);
}

float Camera::aspect() const {
    if (aspect_) return *aspect_;
    Vec2 size = pixel_size();
    return size.y > 0 ? size.x / size.y : 1.0f;
}

void Camera::set_aspect(float aspect) {
    if (aspect > 0 && std::isfinite(aspect)) aspect_ = aspect;
}

void Camera::reset_aspect() { aspect_.reset(); }

Vec2 Camera::pixel_size() const {
    const Screen& screen = world().service<Screen>();
    return {static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

Ray Camera::screen_point_to_ray(Vec2 pixel) const {
    Frame f = frame_of(*this);
    Vec2 size = pixel_size();
    // Maps pixels to -1..1 before scaling: on a width of 1920, x = 0 gives -1, 960 gives 0 and
    // 1920 gives 1.
    float x = (pixel.x / size.x * 2 - 1) * f.tan_half_width;
    float y = (pixel.y / size.y * 2 - 1) * f.tan_half_height;
    Vec3 through = f.forward + f.right * x + f.up * y;  // one unit ahead
    // The ray starts on the near plane, not at the camera. `through` has a forward part of exactly
    // 1, so it must be scaled by near_clip before it is normalized.
    return Ray{f.position + through * near_clip, through.normalized()};
}

Vec3 Camera::world_to_screen_point(Vec3 world_point) const {
    Frame f = frame_of(*this);
    Vec3 d = world_point - f.position;
    float z = dot(d, f.forward);
    // Keeps the divisions finite for points level with the camera, while the returned z stays the
    // true one. Points behind the camera get a negative z and mirrored x and y.
    float safe_z = std::fabs(z) < 1e-6f ? (z < 0 ? -1e-6f : 1e-6f) : z;
    Vec2 size = pixel_size();
    float x = dot(d, f.right) / (safe_z * f.tan_half_width);
    float y = dot(d, f.up) / (safe_z * f.tan_half_height);
    return {(x + 1) * 0.5f * size.x, (y + 1) * 0.5f * size.y, z};
}

Vec3 Camera::screen_to_world_point(Vec3 screen_point) const {
    Frame f = frame_of(*this);
    Vec2 size = pixel_size();
    float x = (screen_point.x / size.x * 2 - 1) * f.tan_half_width;
    float y = (screen_point.y / size.y * 2 - 1) * f.tan_half_height;
    // z is depth along the forward axis, not distance along the ray, which makes this the inverse
    // of world_to_screen_point.
    return f.position + (f.forward + f.right * x + f.up * y) * screen_point.z;
}

bool Camera::sees(const Bounds& bounds) const {
    if (bounds.empty()) return false;
    Frame f = frame_of(*this);
    Vec3 c = bounds.center() - f.position;
    Vec3 half = bounds.size() * 0.5f;
    // Each side of the view volume as an inward normal through the camera
    // (near and far are offset); the box is out when its farthest corner
    // along a normal is still behind that side.
    auto reach = [&](Vec3 n) { return std::fabs(n.x) * half.x + std::fabs(n.y) * half.y + std::fabs(n.z) * half.z; };
    auto outside = [&](Vec3 n, float offset) { return dot(c, n) + reach(n) < offset; };
    if (outside(f.forward, near_clip) || outside(-f.forward, -far_clip)) return false;
    // With a half-width tangent of 1, forward - right points inward from the right side. These
    // normals need not have unit length because their offset is 0.
    if (outside(f.forward * f.tan_half_width - f.right, 0) || outside(f.forward * f.tan_half_width + f.right, 0))
        return false;
    if (outside(f.forward * f.tan_half_height - f.up, 0) || outside(f.forward * f.tan_half_height + f.up, 0))
        return false;
    return true;
}

namespace {

void field_of_view_range(const float& v) {
    // Written as a negated test so that NaN, which fails both comparisons, is refused too.
    if (!(v > 0 && v < 180)) throw DataError("must lie between 0 and 180 degrees, found " + std::to_string(v));
}

void positive(const float& v) {
    if (!(v > 0)) throw DataError("must be greater than 0, found " + std::to_string(v));
}

const Registration<Camera> registration("Camera", [](auto& c) {
    c.field("field_of_view", &Camera::field_of_view, field_of_view_range);
    c.field("near_clip", &Camera::near_clip, positive);
    c.field("far_clip", &Camera::far_clip, positive);
    c.field("depth", &Camera::depth);
});

}  // namespace

}  // namespace engine
